// SIGTERM, SIGINT and SIGHUP as a request to close the program's windows.
// A signal makes a pipe readable, which hosts wait on together with their
// display; a host that takes the request turns it into close requests. If
// no host takes it within a second (the loop is stuck on a display that does
// not answer), the process ends with a message and status 128 + signal.
#pragma once

namespace winlayer {

// Installs the handlers; `program` names the process in the message.
void CatchCloseSignals(const char* program);
// Readable while a signal waits to be taken; -1 before CatchCloseSignals.
int CloseSignalFd();
// Takes a waiting signal (and stops the one-second limit): true when one came.
bool TakeCloseSignal();
// The same for the pipe `fd`, for a host in a module of its own, whose copy
// of the layer does not share the start-up's pipe.
bool TakeCloseSignalFrom(int fd);

}  // namespace winlayer
