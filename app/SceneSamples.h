#pragma once

#include <string>
#include <vector>

namespace poke {

// `cardroom --scene NAME`: one screen of the client set up with sample data
// and no server, over the loading screen, to be looked at or screenshot.
class SceneSamples {
public:
    // Every name, in the order `--scene` lists them.
    static const std::vector<std::string>& Names();
    static bool Has(const std::string& name);
    // Puts the named screen up; after the configuration has booted (the
    // views' templates and texts come with it). False for an unknown name.
    static bool Show(const std::string& name);
    // True while the shown screen still plays towards what it shows (the
    // live tutorial on the engine's frames); a screenshot waits for it.
    static bool Busy();
};

}  // namespace poke
