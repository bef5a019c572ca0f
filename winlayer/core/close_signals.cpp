/*
 * Turns SIGTERM, SIGINT and SIGHUP into a byte on a pipe, so that an event loop can wait on
 * CloseSignalFd and collect the request with TakeCloseSignal. Each signal also starts a one-second
 * alarm, and if the request is not taken in time, the process prints a message and exits.
 */
#include <winlayer/close_signals.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace winlayer {

namespace {

int pipeEnds[2] = {-1, -1};
volatile sig_atomic_t lastSignal = 0;
char stuckMessage[256];
int messageFd = STDERR_FILENO;  // stderr as it was at start-up

void OnCloseSignal(int signal) {
    lastSignal = signal;
    // The handler may interrupt code about to read errno, which write can change.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &byte, 1);
    errno = saved;
    alarm(1);
}

void OnStuck(int) {
    [[maybe_unused]] const ssize_t written = write(messageFd, stuckMessage, std::strlen(stuckMessage));
    _exit(128 + lastSignal);
}

}  // namespace

void CatchCloseSignals(const char* program) {
    if (pipeEnds[0] >= 0 || pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    // A duplicate keeps the original stderr even if descriptor 2 is redirected later.
    messageFd = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (messageFd < 0) {
        messageFd = STDERR_FILENO;
    }
    const char* display = std::getenv("DISPLAY");
    // Formatted now because snprintf may not be called in a signal handler.
    std::snprintf(stuckMessage, sizeof stuckMessage,
                  "%s: ended by a signal while the display%s%s%s did not respond\n", program,
                  display != nullptr ? " \"" : "", display != nullptr ? display : "", display != nullptr ? "\"" : "");
    struct sigaction action {};
    action.sa_handler = OnCloseSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
    action.sa_handler = OnStuck;
    sigaction(SIGALRM, &action, nullptr);
}

int CloseSignalFd() {
    return pipeEnds[0];
}

bool TakeCloseSignal() {
    return TakeCloseSignalFrom(pipeEnds[0]);
}

bool TakeCloseSignalFrom(int fd) {
    if (fd < 0) {
        return false;
    }
    char bytes[64];
    bool taken = false;
    // Empties the pipe, so several signals count as one request; the loop ends because the pipe is
    // non-blocking.
    while (read(fd, bytes, sizeof bytes) > 0) {
        taken = true;
    }
    if (taken) {
        alarm(0);
    }
    return taken;
}

}  // namespace winlayer
