#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "client/core/CustomDebugWriter.h"

namespace poke::test {

// Today's log file as the writer has put it on disk so far (what is still
// buffered is not in it).
inline std::string WrittenLog() {
    CustomDebugWriter& writer = CustomDebugWriter::Instance();
    std::ifstream in(writer.SaveDir() + writer.saveFile(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whether the file holds an error line with this text.
inline bool WrittenErrorLine(const std::string& text) {
    return WrittenLog().find("\tError:" + text + "\n") != std::string::npos;
}

}  // namespace poke::test
