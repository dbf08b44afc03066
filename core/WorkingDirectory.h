// The folder the game was started in, as the text every path of its files begins with.
#pragma once
#include <string>

namespace qb {

// The working directory's whole absolute path. Where that path is too long for a file
// under it to be opened by its full name (the system takes paths of up to 4096 bytes),
// or where there is none to be had (the folder was removed), "." instead: the folder the
// process is in, which it never leaves. Either way the files land in the folder the game
// was started in, never in another one.
std::string WorkingDirectoryText();

}  // namespace qb
