/*
 * Reads the client's command line into one AppOptions value and holds the help text. Parse walks
 * the arguments once from left to right, and a repeated option overwrites its earlier value. The
 * first bad argument ends the walk with a message in error and whatever was read before it still
 * set, so error has to be checked before the other fields are used.
 */
#include "app/AppOptions.h"

#include <charconv>

namespace poke {

// The first argument is the program's name and is skipped. An option with a value takes the next
// argument whatever it looks like, so "--screenshot --local" names a file "--local".
AppOptions AppOptions::Parse(const std::vector<std::string>& args) {
    AppOptions o;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            if (i + 1 >= args.size()) {
                o.error = "--frames needs a number";
                return o;
            }
            const std::string& v = args[++i];
            long n = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            // from_chars stops at the first character it can't use, so the end check refuses
            // "12a"; ec catches empty and overflowing text. 0 passes.
            if (ec != std::errc() || end != v.data() + v.size() || n < 0) {
                o.error = "--frames needs a number of frames, not \"" + v + "\"";
                return o;
            }
            o.frames = n;
        } else if (a == "--local") {
            o.local = true;
        } else if (a == "--screenshot") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                o.error = "--screenshot needs a file name";
                return o;
            }
            o.screenshot = args[++i];
        } else if (a == "--size") {
            if (i + 1 >= args.size()) {
                o.error = "--size needs WIDTHxHEIGHT";
                return o;
            }
            const std::string& v = args[++i];
            const size_t x = v.find('x');
            int w = 0, h = 0;
            const char* end = v.data() + v.size();
            // npos is ruled out first because the pointers below are built from x. Both sides must
            // be used up exactly: "1280x720" splits at 4 into 1280 and 720, while "x720" and
            // "1280x720x2" fail.
            const bool ok = x != std::string::npos &&
                            std::from_chars(v.data(), v.data() + x, w) == std::from_chars_result{v.data() + x, {}} &&
                            std::from_chars(v.data() + x + 1, end, h) == std::from_chars_result{end, {}};
            if (!ok || w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
                o.error = "--size needs WIDTHxHEIGHT in pixels (1 to " + std::to_string(kMaxSide) + "), not \"" + v +
                          "\"";
                return o;
            }
            o.width = w;
            o.height = h;
        } else if (a == "--scene") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                o.error = "--scene needs a screen name";
                return o;
            }
            o.scene = args[++i];
        } else if (a == "--drive") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                o.error = "--drive needs a script file";
                return o;
            }
            o.drive = args[++i];
        } else {
            o.error = "unknown option \"" + a + "\"";
            return o;
        }
    }
    // Checked after the loop so that the two options clash in either order.
    if (o.drive && o.screenshot) o.error = "--drive takes its screenshots itself; leave out --screenshot";
    return o;
}

// Parse has no branch for --set, so a pair still in its arguments is reported as an unknown
// option.
std::string AppOptions::Usage() {
    return "usage: cardroom [options]\n"
           "  --help             show this text\n"
           "  --drive FILE       step the client by the script in FILE and exit with its status\n"
           "  --frames N         quit after N frames\n"
           "  --local            load assets from the built-in folders, not from bundles\n"
           "  --scene NAME       show a sample screen over the loading screen, with no server\n"
           "  --screenshot FILE  render the settled screen headless to FILE (PNG, 1280x720) and quit\n"
           "  --size WxH         the screenshot's size in pixels, e.g. --size 2340x1080\n"
           "  --set key=value    override a configuration value (e.g. --set log.uploadHost=10.0.0.2)\n";
}

}  // namespace poke
