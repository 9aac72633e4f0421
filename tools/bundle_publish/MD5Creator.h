#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/assets/AssetResult.h"

namespace poke::publish {

// The digest list "version_md5" of a folder: XML with a root "Files" and one
// "File" element per file (FileName, MD5 as dashed upper-case hex, Size).
class MD5Creator {
public:
    static constexpr const char* md5FileName = "version_md5";

    // Lists the files directly in `dirPath` (names sorted; ".meta" and
    // "_md5" files left out) and writes the list into the folder.
    static engine::AssetResult<void> WriteMd5(const std::string& dirPath);
    // The XML text WriteMd5 would write (empty list for no files).
    static engine::AssetResult<std::string> BuildMd5Xml(const std::string& dirPath);
    // File name to {digest text, size text}, from `bundleFolder`/version_md5;
    // the first element of a name wins.
    static engine::AssetResult<std::map<std::string, std::pair<std::string, std::string>>> ReadMd5(
        const std::string& bundleFolder);
};

}  // namespace poke::publish
