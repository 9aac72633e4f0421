/*
 * Collects entries in a sorted map and writes them out as one zip archive through libzip. WriteTo
 * builds the archive under a temporary name and renames it only once it is complete, so a failure
 * on the way leaves an existing file at the target path untouched.
 */
#include "engine/assets/BundleWriter.h"

#include <cstdio>

#include <unistd.h>
#include <zip.h>

#include "engine/assets/AssetFiles.h"

namespace engine {

namespace {

// 1980-01-01 00:00:00, the first time a zip entry can carry.
constexpr zip_uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;
constexpr zip_uint16_t kDosTime = 0;
// The Unix file mode sits in the upper 16 bits of a zip entry's external attributes: a regular
// file, rw-r--r--.
constexpr zip_uint32_t kFileMode = 0100644u << 16;

}  // namespace

void BundleWriter::Add(std::string entryName, std::string bytes) {
    mEntries[std::move(entryName)] = std::move(bytes);
}

AssetResult<void> BundleWriter::WriteTo(const std::string& path) const {
    if (mEntries.empty()) {
        // libzip writes no file for an empty archive: the end record alone is one.
        std::string empty(22, '\0');
        empty[0] = 'P';
        empty[1] = 'K';
        empty[2] = 5;
        empty[3] = 6;
        return AssetFiles::WriteFileAtomic(path, empty);
    }
    // The process id keeps two processes writing the same bundle off each other's temporary file.
    const std::string temp = path + ".tmp" + std::to_string(::getpid());
    int code = 0;
    zip_t* zip = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) return AssetError{"cannot create " + temp};
    auto fail = [&](const std::string& what) {
        // The message must be copied first, since zip_discard frees the archive it belongs to.
        AssetError error{what + ": " + zip_strerror(zip)};
        zip_discard(zip);
        std::remove(temp.c_str());
        return error;
    };
    for (const auto& [name, bytes] : mEntries) {
        // The source only points at the map's bytes, which libzip reads in zip_close, so mEntries
        // must not change before then.
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        if (!source) return fail("cannot add " + name);
        zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // libzip takes over the source only when the add succeeds.
            zip_source_free(source);
            return fail("cannot add " + name);
        }
        auto i = static_cast<zip_uint64_t>(index);
        if (zip_file_set_dostime(zip, i, kDosTime, kDosDate, 0) != 0 ||
            zip_set_file_compression(zip, i, ZIP_CM_DEFLATE, 9) != 0 ||
            zip_file_set_external_attributes(zip, i, 0, ZIP_OPSYS_UNIX, kFileMode) != 0)
            return fail("cannot set the attributes of " + name);
    }
    if (zip_close(zip) != 0) return fail("cannot write " + temp);
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return AssetError{"cannot replace " + path};
    }
    return {};
}

}  // namespace engine
