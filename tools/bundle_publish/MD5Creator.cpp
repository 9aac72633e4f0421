/*
 * Builds, writes and reads back an XML list of a folder's files with their digests and sizes.
 * WriteMd5 saves the text that BuildMd5Xml makes by filtering, sorting and hashing the folder's
 * files; ReadMd5 turns a saved list into a map. Sizes stay text in both directions.
 */
#include "tools/bundle_publish/MD5Creator.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <vector>

#include <pugixml.hpp>

#include "engine/assets/AssetFiles.h"
#include "engine/platform/Log.h"
#include "tools/bundle_publish/FileDigest.h"

namespace poke::publish {

namespace fs = std::filesystem;

namespace {

// The length test must come first: with a shorter text the unsigned subtraction would wrap around.
bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// "<name>.tmp<pid>": a replacement being written right now.
bool IsTemporary(const std::string& name) {
    // "version_1.txt.tmp812" is temporary; "notes.tmp" (no digits) and "a.tmp1b" (a letter after
    // the digits) are ordinary files.
    size_t at = name.rfind(".tmp");
    if (at == std::string::npos || at + 4 == name.size()) return false;
    return name.find_first_not_of("0123456789", at + 4) == std::string::npos;
}

}  // namespace

engine::AssetResult<std::string> MD5Creator::BuildMd5Xml(const std::string& dirPath) {
    std::error_code ec;
    if (!fs::is_directory(dirPath, ec)) return engine::AssetError{"the directory is not exist"};
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dirPath, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        std::string name = entry.path().filename().string();
        // The list itself ends in "_md5". Were it included, each run would record the digest of
        // the previous list.
        if (EndsWith(name, ".meta") || EndsWith(name, "_md5")) continue;
        if (IsTemporary(name)) continue;
        names.push_back(std::move(name));
    }
    if (ec) return engine::AssetError{"cannot list " + dirPath + ": " + ec.message()};
    // Directory order is unspecified; sorting makes the same files give the same text.
    std::sort(names.begin(), names.end());

    pugi::xml_document doc;
    // With a declaration node present, pugixml's save does not add its own default one.
    auto declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    auto files = doc.append_child("Files");
    std::set<std::string> seen;
    for (const auto& name : names) {
        // A repeated name fails the whole list, while an unreadable file below is only logged and
        // gets no element.
        if (!seen.insert(name).second) {
            engine::Log::Error("the bundle name is same as the other");
            return engine::AssetError{"the bundle name is same as the other"};
        }
        auto bytes = engine::AssetFiles::ReadFile(dirPath + "/" + name);
        if (!bytes) {
            engine::Log::Error(bytes.error().message);
            continue;
        }
        auto file = files.append_child("File");
        file.append_attribute("FileName") = name.c_str();
        // pugixml copies the value on assignment, so the temporary string may go away right after.
        file.append_attribute("MD5") = FileDigest::Md5Dashed(*bytes).c_str();
        file.append_attribute("Size") = std::to_string(bytes->size()).c_str();
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

engine::AssetResult<void> MD5Creator::WriteMd5(const std::string& dirPath) {
    // The text is complete before anything is written, so a failure here leaves an earlier list
    // untouched.
    auto xml = BuildMd5Xml(dirPath);
    if (!xml) return xml.error();
    return engine::AssetFiles::WriteFileAtomic(dirPath + "/" + md5FileName, *xml);
}

engine::AssetResult<std::map<std::string, std::pair<std::string, std::string>>> MD5Creator::ReadMd5(
    const std::string& bundleFolder) {
    const std::string path = bundleFolder + "/" + md5FileName;
    std::error_code ec;
    // A missing list gets its own message, apart from one that exists but cannot be parsed.
    if (!fs::is_regular_file(path, ec)) return engine::AssetError{"no md5 file"};
    pugi::xml_document doc;
    auto parsed = doc.load_file(path.c_str());
    if (!parsed) return engine::AssetError{std::string("cannot read the md5 file: ") + parsed.description()};
    std::map<std::string, std::pair<std::string, std::string>> table;
    // Element names are not checked, neither the root's nor the children's; nodes that are not
    // elements are skipped.
    for (auto child : doc.document_element().children()) {
        if (child.type() != pugi::node_element) continue;
        // A missing attribute reads as empty text, not as an error. This holds for all three
        // attributes.
        std::string name = child.attribute("FileName").as_string();
        // emplace leaves an existing key alone, which is what lets the first element of a name
        // win.
        table.emplace(std::move(name), std::make_pair(std::string(child.attribute("MD5").as_string()),
                                                      std::string(child.attribute("Size").as_string())));
    }
    return table;
}

}  // namespace poke::publish
