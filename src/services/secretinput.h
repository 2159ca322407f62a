#pragma once
// Reading a code typed at a terminal without showing it: the teacher sets the master code over ssh
// or in a console as well as in a desktop's terminal, so no window and no display are involved.

#include <QByteArray>

#include <optional>

namespace lucheved {

// Writes `prompt` to `out` and reads one line from `in`. When `in` is a terminal, its echo is off
// from before the prompt appears until the line is read (anything typed ahead is dropped, the
// Enter still moves to a new line), and its settings are restored afterwards — also when Ctrl+C
// or a hang-up ends the program meanwhile. Not a terminal (a pipe): the line is read as it comes.
// The line is returned without its line end; nullopt at the end of input (Ctrl+D) or for a line
// longer than `longest` bytes. The caller wipes the result when done with it.
std::optional<QByteArray> readSecretLine(int in, int out, const QByteArray &prompt, int longest = 1024);

} // namespace lucheved
