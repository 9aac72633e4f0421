// bundle_publish: builds the content bundles, the version file and the
// digest list from a content folder laid out by asset key.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/bundle_publish/BundlePublisher.h"

namespace {

// Goes to stderr for --help as well, so stdout carries nothing but the JSON of a finished publish.
void Usage() {
    std::fprintf(stderr,
                 "usage: bundle_publish --out DIR [--content DIR] [--packaged DIR]\n"
                 "                      [--big-version N] [--pack-ver TEXT]\n"
                 "  --content DIR      folder holding client_res/ (default: assets)\n"
                 "  --out DIR          publish folder: bundles, version_1.txt, version_md5\n"
                 "  --packaged DIR     also write the packaged content folder\n"
                 "  --big-version N    major version (default: kept, 1 on a first publish)\n"
                 "  --pack-ver TEXT    text of the built-in resource pack_ver\n");
}

}  // namespace

// Exit codes: 0 after a publish or --help, 1 when publishing fails, 2 for a bad command line.
// Options are applied in order, so a repeated one keeps its last value.
int main(int argc, char** argv) {
    poke::publish::PublishOptions options;
    options.contentDir = "assets";
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        }
        // Past the help flags an option needs a value after it, so a last argument standing alone,
        // such as a closing "--out", ends here before its name is looked at.
        if (i + 1 >= argc) {
            Usage();
            return 2;
        }
        std::string value = argv[++i];
        if (arg == "--content") {
            options.contentDir = value;
        } else if (arg == "--out") {
            options.outDir = value;
        } else if (arg == "--packaged") {
            options.packagedDir = value;
        } else if (arg == "--pack-ver") {
            options.packVersion = value;
        } else if (arg == "--big-version") {
            int number = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
            // from_chars stops at the first character that is no digit, so the end test is what
            // refuses "3x". "-1" parses and falls to the sign test, an overflowing number sets ec,
            // and 0 is accepted.
            if (ec != std::errc() || end != value.data() + value.size() || number < 0) {
                std::fprintf(stderr, "bundle_publish: --big-version needs a whole number\n");
                return 2;
            }
            options.bigVersion = number;
        } else {
            Usage();
            return 2;
        }
    }
    // The output folder is the one option without a default.
    if (options.outDir.empty()) {
        Usage();
        return 2;
    }
    auto result = poke::publish::BundlePublisher::Publish(options);
    if (!result) {
        std::fprintf(stderr, "bundle_publish: failed to publish: %s\n", result.error().message.c_str());
        return 1;
    }
    std::printf("%s\n", result->version.ToJson().c_str());
    return 0;
}
