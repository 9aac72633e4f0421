#pragma once

namespace poke {

// Installs the routes of the frame animation and shadow image proxies on
// the relay's receiver; part of the global set-up at start-up.
class EffectsProxies {
public:
    static void Install();
    // The effect widgets templates may declare: HyperLinkText,
    // RegexHypertext, RegexExample, LinkImageText, TFRText, TextBackLayout,
    // CircleImage, AnimationCurveRepositor, FrameAnimation, Rotate,
    // BlurImageEffect; and the widgets' drag sink MaskDrag.
    static void RegisterTemplateTypes();
};

}  // namespace poke
