// Exit codes of the command line.
#pragma once

namespace ExitCode {
constexpr int kDone = 0;
constexpr int kRefused = 1; // the run or relabel was refused; the message is on standard error
constexpr int kUsage = 2;
constexpr int kSomeFailed = 3; // some files could not be renamed and keep their old names
}
