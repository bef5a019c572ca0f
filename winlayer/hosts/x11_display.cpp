/*
 * Opens the connection to the X server and fills a Display with what the rest of the host reads
 * from it. OpenDisplay starts a detached thread that runs Open, and the two meet in a shared
 * Opening: the thread leaves a Display or an error there, and the caller waits for it with a time
 * limit. While xcb connects, stderr goes into a pipe, so that a refusal's text can become part of
 * the error. After the connection, the order matters: the screen is found first, then its pixel
 * format, then the atoms, which the work area needs.
 */
#include "x11_display.h"

#include "x11_settings.h"

#include <xcb/shm.h>

#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

namespace winlayer::x11 {

namespace {

// Covers the whole of Open, including the probe that explains a failure and the start-up queries,
// not just the connection itself.
constexpr auto kOpenTimeout = std::chrono::seconds(5);
// Display n listens on TCP port 6000 + n, so "host:10" is probed on port 6010.
constexpr int kFirstTcpPort = 6000;

// Connects a socket the way a client reaches the display, to tell why the
// real connection failed. Returns the reason, or empty when it connects.
std::string WhyUnreachable(const std::string& host, int number) {
    // A name such as ":0" parses to an empty host and means the local socket, as "unix" does.
    if (host.empty() || host == "unix") {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
        struct stat info {};
        // A missing socket file means that no server has that number; a file that exists but
        // refuses the connection is reported differently below.
        if (stat(path.c_str(), &info) != 0) {
            return "no such display: no X server listens on " + path;
        }
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The copy stops one byte short of the array, and address starts zeroed, so the path stays
        // terminated.
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        // Saved before close, which may overwrite errno.
        const int cause = errno;
        close(fd);
        return connected ? std::string() : "connection refused on " + path + " (" + std::strerror(cause) + ")";
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(kFirstTcpPort + number);
    if (const int failure = getaddrinfo(host.c_str(), port.c_str(), &hints, &found); failure != 0) {
        return "cannot resolve host \"" + host + "\" (" + gai_strerror(failure) + ")";
    }
    std::string reason = "connection refused by " + host + " port " + port;
    // A host may resolve to several addresses, such as IPv6 and IPv4. One that accepts is enough
    // to clear the reason and end the search; if none does, the text set above stands.
    for (const addrinfo* candidate = found; candidate != nullptr; candidate = candidate->ai_next) {
        const int fd = socket(candidate->ai_family, candidate->ai_socktype | SOCK_CLOEXEC, candidate->ai_protocol);
        if (fd >= 0 && connect(fd, candidate->ai_addr, candidate->ai_addrlen) == 0) {
            reason.clear();
        }
        if (fd >= 0) {
            close(fd);
        }
        if (reason.empty()) {
            break;
        }
    }
    freeaddrinfo(found);
    return reason;
}

// Turns xcb's error code into a sentence, going from the causes that xcb names itself to those
// that must be found out. The name is parsed again here because the connection in error gives no
// host or screen number to put in the message.
std::string DescribeFailure(const std::string& name, int error, const std::string& serverSaid) {
    char* host = nullptr;
    int number = 0;
    int screen = 0;
    if (error == XCB_CONN_CLOSED_PARSE_ERR || xcb_parse_display(name.c_str(), &host, &number, &screen) == 0) {
        return "\"" + name + "\" is not a display name";
    }
    const std::string hostName = host != nullptr ? host : "";
    std::free(host);
    if (error == XCB_CONN_CLOSED_INVALID_SCREEN) {
        return "the display has no screen " + std::to_string(screen);
    }
    if (error == XCB_CONN_CLOSED_MEM_INSUFFICIENT) {
        return "out of memory";
    }
    // If a plain socket connects, the server is reachable and the failure lies in the X11 set-up
    // exchange, so the checks below turn to what the server said.
    if (std::string unreachable = WhyUnreachable(hostName, number); !unreachable.empty()) {
        return unreachable;
    }
    // Leaving out the first letter matches both "Authorization" and "authorization"; stopping
    // before the z or s accepts either spelling.
    if (serverSaid.find("uthori") != std::string::npos) {
        return "authorisation refused: " + serverSaid;
    }
    if (!serverSaid.empty()) {
        return "the server refused the connection: " + serverSaid;
    }
    return "protocol error: the server's answer to the connection set-up was not X11";
}

// Where xcb writes the server's reason for refusing a connection (stderr)
// while it connects; the text is read back into the error message.
class StderrCapture {
public:
    // Swaps stderr for the pipe's write end and keeps a duplicate of the old one in saved_.
    // Non-blocking mode holds for both ends: a write to a full pipe fails instead of hanging, and
    // so does a read from an empty one. If the pipe cannot be made, saved_ stays -1 and Restore
    // does nothing.
    explicit StderrCapture(std::mutex& lock) : lock_(lock) {
        std::lock_guard guard(lock_);
        if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) == 0) {
            saved_ = dup(STDERR_FILENO);
            dup2(pipe_[1], STDERR_FILENO);
        }
    }
    ~StderrCapture() {
        Restore();
        for (const int fd : pipe_) {
            if (fd >= 0) {
                close(fd);
            }
        }
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Puts stderr back; safe from either thread, once or more.
    void Restore() {
        std::lock_guard guard(lock_);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
            // Marks stderr as restored, so a later call, from the destructor or the other thread,
            // does not use a closed descriptor.
            saved_ = -1;
        }
    }
    // Call after the connection attempt, as it takes what is in the pipe at that moment, up to 512
    // bytes. The write end is still open here, so an empty pipe gives a failed read and an empty
    // string, not a wait. Trailing newlines and spaces go, since the text ends up inside a longer
    // message.
    std::string Text() {
        char buffer[512];
        const ssize_t length = pipe_[0] >= 0 ? read(pipe_[0], buffer, sizeof buffer) : -1;
        std::string text = length > 0 ? std::string(buffer, static_cast<size_t>(length)) : std::string();
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
            text.pop_back();
        }
        return text;
    }

private:
    std::mutex& lock_;
    int pipe_[2] = {-1, -1};
    int saved_ = -1;
};

// Waits for the reply, so each name costs a round trip to the server. The 0 asks the server to
// create an atom that does not exist yet; without a reply the result is XCB_ATOM_NONE.
xcb_atom_t Intern(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

Atoms InternAtoms(xcb_connection_t* connection) {
    Atoms atoms;
    atoms.wmProtocols = Intern(connection, "WM_PROTOCOLS");
    atoms.wmDeleteWindow = Intern(connection, "WM_DELETE_WINDOW");
    atoms.wmState = Intern(connection, "WM_STATE");
    atoms.wmChangeState = Intern(connection, "WM_CHANGE_STATE");
    atoms.netWmName = Intern(connection, "_NET_WM_NAME");
    atoms.netWmPid = Intern(connection, "_NET_WM_PID");
    atoms.netWmPing = Intern(connection, "_NET_WM_PING");
    atoms.netWmState = Intern(connection, "_NET_WM_STATE");
    atoms.netWmStateMaximizedVert = Intern(connection, "_NET_WM_STATE_MAXIMIZED_VERT");
    atoms.netWmStateMaximizedHorz = Intern(connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
    atoms.utf8String = Intern(connection, "UTF8_STRING");
    atoms.netWorkArea = Intern(connection, "_NET_WORKAREA");
    atoms.netWmMoveResize = Intern(connection, "_NET_WM_MOVERESIZE");
    return atoms;
}

// Needs display.screen and the interned atoms. The whole screen is written first, so a missing or
// malformed property leaves usable values.
void ReadWorkArea(Display& display) {
    const xcb_screen_t* screen = display.screen;
    int32_t* area = display.workArea;
    area[0] = area[1] = 0;
    area[2] = screen->width_in_pixels;
    area[3] = screen->height_in_pixels;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        display.connection,
        xcb_get_property(display.connection, 0, screen->root, display.atoms.netWorkArea, XCB_ATOM_CARDINAL, 0, 4),
        nullptr);
    // Four 32-bit numbers take 16 bytes. The property may hold four for each desktop, but the
    // request asks for the first four only.
    if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) >= 16) {
        const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < 4; ++i) {
            area[i] = static_cast<int32_t>(values[i]);
        }
    }
    std::free(reply);
}

// The length in the request counts 32-bit units, so 1 << 16 allows up to 256 KiB of resource text.
// An absent property or a failed request gives an empty string.
std::string RootResources(xcb_connection_t* connection, xcb_window_t root) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 16), nullptr);
    std::string text;
    if (reply != nullptr) {
        text.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                    static_cast<size_t>(xcb_get_property_value_length(reply)));
    }
    std::free(reply);
    return text;
}

// The root visual's pixel format; false for a kind of visual not shown.
bool ReadFormat(Display& display, std::string& error) {
    const xcb_setup_t* setup = xcb_get_setup(display.connection);
    const xcb_screen_t* screen = display.screen;
    PixelFormat& format = display.format;
    format.depth = screen->root_depth;
    format.mostSignificantFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    // Depth and storage size differ: a 24-bit depth is commonly stored in 32 bits per pixel, and
    // the masks alone would not tell.
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats)) {
        if (formats.data->depth == screen->root_depth) {
            format.bitsPerPixel = formats.data->bits_per_pixel;
        }
    }
    const xcb_visualtype_t* visual = nullptr;
    // The inner break leaves only the visuals loop; the test of visual in the outer condition ends
    // the search through the depths.
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem && !visual; xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == screen->root_visual) {
                visual = visuals.data;
                break;
            }
        }
    }
    const bool supportedSize = format.bitsPerPixel == 8 || format.bitsPerPixel == 16 || format.bitsPerPixel == 32;
    if (visual != nullptr && supportedSize &&
        (visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR || visual->_class == XCB_VISUAL_CLASS_DIRECT_COLOR)) {
        format.kind = PixelFormat::Kind::TrueColour;
        format.redMask = visual->red_mask;
        format.greenMask = visual->green_mask;
        format.blueMask = visual->blue_mask;
        display.colormap = screen->default_colormap;
        return true;
    }
    if (visual != nullptr && format.bitsPerPixel == 8 && visual->_class == XCB_VISUAL_CLASS_PSEUDO_COLOR &&
        visual->colormap_entries >= kColourCubeSize) {
        // The colormap is allocated whole and writable, because the cube's colours are stored at
        // chosen indices: pixel value i must show ColourCubeEntry(i).
        format.kind = PixelFormat::Kind::ColourCube;
        display.colormap = xcb_generate_id(display.connection);
        xcb_create_colormap(display.connection, XCB_COLORMAP_ALLOC_ALL, display.colormap, screen->root,
                            screen->root_visual);
        xcb_coloritem_t items[kColourCubeSize];
        for (int i = 0; i < kColourCubeSize; ++i) {
            const uint32_t rgb = ColourCubeEntry(i);
            // X colours have 16 bits a channel. Multiplying by 257 repeats the byte, so 0x80
            // becomes 0x8080 and 0xFF becomes 0xFFFF, full intensity.
            items[i] = xcb_coloritem_t{static_cast<uint32_t>(i), static_cast<uint16_t>(((rgb >> 16) & 0xFF) * 257),
                                       static_cast<uint16_t>(((rgb >> 8) & 0xFF) * 257),
                                       static_cast<uint16_t>((rgb & 0xFF) * 257),
                                       XCB_COLOR_FLAG_RED | XCB_COLOR_FLAG_GREEN | XCB_COLOR_FLAG_BLUE, 0};
        }
        xcb_store_colors(display.connection, display.colormap, kColourCubeSize, items);
        return true;
    }
    error = "the screen's visual (depth " + std::to_string(format.depth) + ", " +
            std::to_string(format.bitsPerPixel) + " bits per pixel) is neither TrueColor nor 8-bit PseudoColor";
    return false;
}

// Asks the socket itself rather than the display name. File descriptors can be passed over a Unix
// socket only, and the shared memory used here depends on that.
bool OverLocalSocket(xcb_connection_t* connection) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    return getsockname(xcb_get_file_descriptor(connection), reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
           address.ss_family == AF_UNIX;
}

void FindShm(Display& display) {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(display.connection, &xcb_shm_id);
    if (extension == nullptr || !extension->present || !OverLocalSocket(display.connection)) {
        return;
    }
    xcb_shm_query_version_reply_t* version =
        xcb_shm_query_version_reply(display.connection, xcb_shm_query_version(display.connection), nullptr);
    // Passing descriptors came with MIT-SHM 1.2: 1.1 is turned down, 1.2 and 2.0 are accepted.
    display.shm = version != nullptr && (version->major_version > 1 || version->minor_version >= 2);
    std::free(version);
    // The server assigns extension event numbers and opcodes at run time, so they are kept for
    // EventTranslation to recognise completions and failed SHM requests.
    display.shmCompletionEvent = static_cast<uint8_t>(extension->first_event + XCB_SHM_COMPLETION);
    display.shmMajorOpcode = extension->major_opcode;
}

// Shared by the caller and the helper thread, and alive until both have let go. The lock guards
// the other fields; finished tells a result from a wake-up without one.
struct Opening {
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    std::unique_ptr<Display> display;
    std::string error;
};

// Runs on the helper thread. Until the result is published, the Display belongs to this function
// alone, so it is filled without the lock; on an error it is destroyed on return, which closes the
// connection.
void Open(Opening& opening, const std::string& name, StderrCapture& capture) {
    auto display = std::make_unique<Display>();
    display->name = name;
    int screenNumber = 0;
    display->connection = xcb_connect(name.c_str(), &screenNumber);
    // Restored straight after the connection attempt, so that the program's other output to stderr
    // is diverted as briefly as possible.
    capture.Restore();
    std::string error;
    if (const int failure = xcb_connection_has_error(display->connection); failure != 0) {
        error = DescribeFailure(name, failure, capture.Text());
    } else {
        const xcb_setup_t* setup = xcb_get_setup(display->connection);
        auto screens = xcb_setup_roots_iterator(setup);
        for (int i = 0; i < screenNumber && screens.rem; ++i) {
            xcb_screen_next(&screens);
        }
        display->screen = screens.rem ? screens.data : nullptr;
        if (display->screen == nullptr) {
            error = "the display has no screen " + std::to_string(screenNumber);
        } else if (ReadFormat(*display, error)) {
            display->atoms = InternAtoms(display->connection);
            FindShm(*display);
            ReadWorkArea(*display);
            display->scale = ChooseScale(std::getenv("WINLAYER_SCALE"), std::getenv("GDK_SCALE"),
                                         RootResources(display->connection, display->screen->root));
            display->keyboard.Open(display->connection);
            // The queries above fall back to defaults when a reply is missing, so a connection
            // lost midway shows up only in this check.
            if (xcb_connection_has_error(display->connection)) {
                error = "the connection broke during start-up";
            }
        }
    }
    std::lock_guard guard(opening.lock);
    opening.error = std::move(error);
    if (opening.error.empty()) {
        opening.display = std::move(display);
    }
    opening.finished = true;
    opening.done.notify_all();
}

}  // namespace

// Closing the connection also makes the server release what was created on it, such as the colour
// cube's colormap.
Display::~Display() {
    if (connection != nullptr) {
        xcb_disconnect(connection);
    }
}

std::unique_ptr<Display> OpenDisplay(std::string& error) {
    const char* variable = std::getenv("DISPLAY");
    if (variable == nullptr || variable[0] == '\0') {
        error = "cannot open a display: DISPLAY is not set";
        return nullptr;
    }
    const std::string name = variable;
    auto opening = std::make_shared<Opening>();
    // Static, because the helper thread can still use the capture, and through it this mutex,
    // after a timed-out call has returned.
    static std::mutex stderrLock;
    auto capture = std::make_shared<StderrCapture>(stderrLock);
    std::thread([opening, capture, name] { Open(*opening, name, *capture); }).detach();
    std::unique_lock guard(opening->lock);
    // The predicate covers a helper that finishes before the wait begins, as well as spurious
    // wake-ups.
    if (!opening->done.wait_for(guard, kOpenTimeout, [&] { return opening->finished; })) {
        // The helper may still be inside xcb_connect with stderr diverted, so it is put back here.
        // If the helper succeeds later, its Display is destroyed with the last reference to
        // opening.
        capture->Restore();
        error = "cannot open display \"" + name + "\": the server did not answer within " +
                std::to_string(kOpenTimeout.count()) + " s";
        return nullptr;
    }
    if (!opening->error.empty()) {
        error = "cannot open display \"" + name + "\": " + opening->error;
        return nullptr;
    }
    return std::move(opening->display);
}

}  // namespace winlayer::x11
