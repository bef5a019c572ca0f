/* The floor for the side-by-side measurement: the least a program can do per
 * tick to show the same scene on an X server. One timerfd wake-up every
 * 10 ms; the ball moves 2 pixels and bounces by the scene's rules; the ball's
 * old and new boxes and the paddle's box are redrawn into a shared-memory
 * image and only those rectangles are sent with XShmPutImage, then XFlush.
 * No round trip in the steady state: completion events are not asked for,
 * and events are read without blocking once per tick.
 *
 * The window is titled "Pelloma Floor"; the Left and Right keys move the
 * paddle as in the program, a size change lays the scene out again, and the
 * window manager's close ends it with 0. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/keysym.h>
#include <errno.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include "floor_scene.h"

struct canvas {
    Display *display;
    Window window;
    GC gc;
    Visual *visual;
    int depth;
    XShmSegmentInfo shm;
    XImage *image;
    struct colours colours;
};

static uint32_t pixel_of(const Visual *visual, unsigned r, unsigned g, unsigned b) {
    const unsigned long masks[3] = {visual->red_mask, visual->green_mask, visual->blue_mask};
    const unsigned values[3] = {r, g, b};
    uint32_t pixel = 0;
    for (int i = 0; i < 3; i++) {
        unsigned long mask = masks[i];
        int shift = 0, bits = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            shift++;
        }
        while (mask & 1) {
            mask >>= 1;
            bits++;
        }
        pixel |= (uint32_t)((values[i] >> (8 - bits)) << shift);
    }
    return pixel;
}

static struct box ball_box(const struct scene *s) {
    struct box b = {s->x - RADIUS - PEN_HALF, s->y - RADIUS - PEN_HALF, s->x + RADIUS + PEN_HALF + 1,
                    s->y + RADIUS + PEN_HALF + 1};
    return b;
}

static struct box clipped(struct box b, const struct canvas *c) {
    if (b.left < 0) b.left = 0;
    if (b.top < 0) b.top = 0;
    if (b.right > c->image->width) b.right = c->image->width;
    if (b.bottom > c->image->height) b.bottom = c->image->height;
    if (b.right < b.left) b.right = b.left;
    if (b.bottom < b.top) b.bottom = b.top;
    return b;
}

static void redraw(const struct canvas *c, const struct scene *s, struct box b) {
    paint((uint32_t *)c->image->data, (size_t)c->image->bytes_per_line / 4, &c->colours, s, b);
}

static void put(const struct canvas *c, struct box b) {
    if (b.right > b.left && b.bottom > b.top)
        XShmPutImage(c->display, c->window, c->gc, c->image, b.left, b.top, b.left, b.top,
                     (unsigned)(b.right - b.left), (unsigned)(b.bottom - b.top), False);
}

static void release_image(struct canvas *c) {
    if (!c->image) return;
    XShmDetach(c->display, &c->shm);
    XDestroyImage(c->image);
    shmdt(c->shm.shmaddr);
    c->image = NULL;
}

/* A shared image of the window's size; the segment is marked for removal as
 * soon as both sides have it, so no segment outlives the process. The round
 * trip here happens only at start-up and on a size change. */
static int make_image(struct canvas *c, int width, int height) {
    release_image(c);
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    c->image = XShmCreateImage(c->display, c->visual, (unsigned)c->depth, ZPixmap, NULL, &c->shm, (unsigned)width,
                               (unsigned)height);
    if (!c->image || c->image->bits_per_pixel != 32) {
        fprintf(stderr, "pelloma-floor: needs a 32-bit-per-pixel shared image\n");
        return -1;
    }
    c->shm.shmid = shmget(IPC_PRIVATE, (size_t)c->image->bytes_per_line * (size_t)height, IPC_CREAT | 0600);
    if (c->shm.shmid < 0) {
        perror("pelloma-floor: shmget");
        return -1;
    }
    c->shm.shmaddr = c->image->data = shmat(c->shm.shmid, NULL, 0);
    c->shm.readOnly = True;
    XShmAttach(c->display, &c->shm);
    XSync(c->display, False);
    shmctl(c->shm.shmid, IPC_RMID, NULL);
    return 0;
}

static void full_frame(const struct canvas *c, const struct scene *s) {
    const struct box all = {0, 0, c->image->width, c->image->height};
    redraw(c, s, all);
    put(c, all);
}

int main(void) {
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "pelloma-floor: cannot open display \"%s\"\n", XDisplayName(NULL));
        return 1;
    }
    if (!XShmQueryExtension(display)) {
        fprintf(stderr, "pelloma-floor: the X server has no MIT-SHM\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    struct canvas c = {.display = display, .visual = DefaultVisual(display, screen),
                       .depth = DefaultDepth(display, screen)};
    c.colours.white = pixel_of(c.visual, 255, 255, 255);
    c.colours.red = pixel_of(c.visual, 255, 0, 0);
    c.colours.green = pixel_of(c.visual, 0, 255, 0);

    struct scene s = {.ball_outer = RADIUS + PEN_HALF, .dx = SPEED, .dy = SPEED};
    int width = 800, height = 600;
    c.window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, (unsigned)width, (unsigned)height, 0,
                                   0, c.colours.white);
    XStoreName(display, c.window, "Pelloma Floor");
    XClassHint class_hint = {.res_name = "pelloma-floor", .res_class = "PellomaFloor"};
    XSetClassHint(display, c.window, &class_hint);
    XWMHints wm_hints = {.flags = InputHint | StateHint, .input = True, .initial_state = NormalState};
    XSetWMHints(display, c.window, &wm_hints);
    Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, c.window, &delete_window, 1);
    XSelectInput(display, c.window, ExposureMask | StructureNotifyMask | KeyPressMask);
    c.gc = XCreateGC(display, c.window, 0, NULL);
    XMapWindow(display, c.window);
    if (make_image(&c, width, height) < 0) return 1;
    lay_out(&s, width, height);

    const int timer = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
    const struct itimerspec period = {{0, 10000000}, {0, 10000000}};
    timerfd_settime(timer, 0, &period, NULL);

    for (;;) {
        uint64_t expirations;
        if (read(timer, &expirations, sizeof expirations) < 0 && errno != EINTR) {
            perror("pelloma-floor: timerfd");
            return 1;
        }
        int resized = 0, exposed = 0;
        const int old_paddle_x = s.paddle_x;
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ConfigureNotify &&
                (event.xconfigure.width != width || event.xconfigure.height != height)) {
                width = event.xconfigure.width;
                height = event.xconfigure.height;
                resized = 1;
            } else if (event.type == Expose) {
                exposed = 1;
            } else if (event.type == KeyPress) {
                const KeySym key = XLookupKeysym(&event.xkey, 0);
                if (key == XK_Left) {
                    s.paddle_x -= 5;
                    if (s.paddle_x < PADDLE_HALF_W) s.paddle_x = PADDLE_HALF_W;
                } else if (key == XK_Right) {
                    s.paddle_x += 5;
                    if (s.paddle_x > s.width - PADDLE_HALF_W) s.paddle_x = s.width - PADDLE_HALF_W;
                }
            } else if (event.type == ClientMessage && (Atom)event.xclient.data.l[0] == delete_window) {
                release_image(&c);
                XCloseDisplay(display);
                return 0;
            }
        }
        if (resized) {
            if (make_image(&c, width, height) < 0) return 1;
            lay_out(&s, width, height);
        }
        const struct box old_ball = clipped(ball_box(&s), &c);
        advance(&s);
        if (resized || exposed) {
            full_frame(&c, &s);
        } else {
            /* The paddle's box spans where it was and where it is. */
            struct box paddle = paddle_shape(&s);
            if (old_paddle_x < s.paddle_x) paddle.left -= s.paddle_x - old_paddle_x;
            if (old_paddle_x > s.paddle_x) paddle.right += old_paddle_x - s.paddle_x;
            paddle = clipped(paddle, &c);
            const struct box new_ball = clipped(ball_box(&s), &c);
            redraw(&c, &s, old_ball);
            redraw(&c, &s, new_ball);
            redraw(&c, &s, paddle);
            put(&c, old_ball);
            put(&c, new_ball);
            put(&c, paddle);
        }
        XFlush(display);
    }
}
