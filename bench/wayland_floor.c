/* The floor for the Wayland side-by-side measurement: the least a client can
 * do per tick to show the same scene on a Wayland compositor. A plain
 * xdg_toplevel over libwayland-client (no decorations of its own, no
 * toolkit), two wl_shm buffers in XRGB8888, and a timerfd as its only sleep:
 * one wake-up every 10 ms. At each tick it reads what the compositor sent
 * without waiting for it (buffer releases among it), moves the ball 2 pixels
 * by the scene's rules, paints into the free buffer what changed now and
 * what that buffer missed while the compositor held it, and commits with
 * damage for exactly the rectangles the program damages: the union of the
 * ball's old and new boxes, and the paddle's box. When the compositor holds
 * both buffers the tick's damage is carried into the next commit.
 *
 *     pelloma_wayland_floor [WIDTH HEIGHT]   the size until the compositor picks one (800x600)
 *
 * Titled "Pelloma Wayland Floor", app id "pelloma-wayland-floor"; the Left
 * and Right keys move the paddle as in the program, a configure with a size
 * lays the scene out again, and the compositor's close ends it with 0. */
#define _GNU_SOURCE
#include <errno.h>
#include <poll.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include "floor_scene.h"
#include "xdg-shell-client-protocol.h"

enum { MAX_BOXES = 8 };

struct boxes {
    int count; /* MAX_BOXES + 1: the whole buffer */
    struct box items[MAX_BOXES];
};

struct buffer {
    struct wl_buffer *buffer;
    uint32_t *pixels;
    size_t bytes;
    int width, height;
    int busy;
    struct boxes missed; /* changed in the other buffer since this one was painted */
};

struct floor_client {
    struct wl_display *display;
    struct wl_compositor *compositor;
    struct wl_shm *shm;
    struct xdg_wm_base *wm_base;
    struct wl_seat *seat;
    struct wl_keyboard *keyboard;
    struct wl_surface *surface;
    struct xdg_surface *xdg_surface;
    struct xdg_toplevel *toplevel;
    struct buffer buffers[2];
    struct boxes pending; /* damage not yet committed */
    struct scene scene;
    int width, height;               /* the window's size */
    int configured_width, configured_height;
    int configured, closed;
};

static const struct colours COLOURS = {0xffffff, 0xff0000, 0x00ff00};

static int overlap(struct box a, struct box b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

static struct box bounding(struct box a, struct box b) {
    struct box u = {a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
                    a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
    return u;
}

/* Adds a box, merging it with those it overlaps so that no pixel is painted
 * twice; past MAX_BOXES the list stands for the whole buffer. */
static void add_box(struct boxes *list, struct box b) {
    if (b.right <= b.left || b.bottom <= b.top || list->count > MAX_BOXES) return;
    for (int i = 0; i < list->count;) {
        if (overlap(list->items[i], b)) {
            b = bounding(list->items[i], b);
            list->items[i] = list->items[--list->count];
            i = 0;
        } else {
            i++;
        }
    }
    if (list->count == MAX_BOXES) {
        list->count = MAX_BOXES + 1;
        return;
    }
    list->items[list->count++] = b;
}

static void add_all(struct boxes *to, const struct boxes *from, struct box whole) {
    if (from->count > MAX_BOXES) {
        add_box(to, whole);
        to->count = MAX_BOXES + 1;
        return;
    }
    for (int i = 0; i < from->count; i++) add_box(to, from->items[i]);
}

static struct box clipped(struct box b, int width, int height) {
    if (b.left < 0) b.left = 0;
    if (b.top < 0) b.top = 0;
    if (b.right > width) b.right = width;
    if (b.bottom > height) b.bottom = height;
    if (b.right < b.left) b.right = b.left;
    if (b.bottom < b.top) b.bottom = b.top;
    return b;
}

/* The ball's box, 83 pixels square as the program's; the paddle's is its
 * shape, 123 x 23 as the program's. */
static struct box ball_box(const struct scene *s) {
    struct box b = {s->x - s->ball_outer, s->y - s->ball_outer, s->x + s->ball_outer + 1, s->y + s->ball_outer + 1};
    return b;
}

static void release_buffer(void *data, struct wl_buffer *wl_buffer) {
    (void)wl_buffer;
    ((struct buffer *)data)->busy = 0;
}

static const struct wl_buffer_listener buffer_listener = {.release = release_buffer};

static void free_buffer(struct buffer *b) {
    if (b->buffer) wl_buffer_destroy(b->buffer);
    if (b->pixels) munmap(b->pixels, b->bytes);
    memset(b, 0, sizeof *b);
}

static int allocate(struct floor_client *f, struct buffer *b) {
    free_buffer(b);
    const int stride = f->width * 4;
    b->bytes = (size_t)stride * (size_t)f->height;
    const int fd = memfd_create("pelloma-wayland-floor", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, (off_t)b->bytes) != 0) {
        perror("pelloma-wayland-floor: shared memory");
        return -1;
    }
    b->pixels = mmap(NULL, b->bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (b->pixels == MAP_FAILED) {
        perror("pelloma-wayland-floor: mmap");
        return -1;
    }
    struct wl_shm_pool *pool = wl_shm_create_pool(f->shm, fd, (int32_t)b->bytes);
    b->buffer = wl_shm_pool_create_buffer(pool, 0, f->width, f->height, stride, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    wl_buffer_add_listener(b->buffer, &buffer_listener, b);
    b->width = f->width;
    b->height = f->height;
    b->missed.count = MAX_BOXES + 1;
    return 0;
}

/* Paints the pending damage and what the free buffer missed into it and
 * commits it; with both buffers held, the damage waits for the next tick. */
static int present(struct floor_client *f) {
    struct buffer *target = NULL, *other = NULL;
    for (int i = 0; i < 2; i++) {
        if (!f->buffers[i].busy) {
            target = &f->buffers[i];
            other = &f->buffers[1 - i];
            break;
        }
    }
    if (!target || f->pending.count == 0) return 0;
    if (target->width != f->width || target->height != f->height) {
        if (allocate(f, target) < 0) return -1;
    }
    const struct box whole = {0, 0, f->width, f->height};
    struct boxes paint_now = target->missed;
    add_all(&paint_now, &f->pending, whole);
    if (paint_now.count > MAX_BOXES) {
        paint(target->pixels, (size_t)f->width, &COLOURS, &f->scene, whole);
    } else {
        for (int i = 0; i < paint_now.count; i++)
            paint(target->pixels, (size_t)f->width, &COLOURS, &f->scene, paint_now.items[i]);
    }
    target->missed.count = 0;
    wl_surface_attach(f->surface, target->buffer, 0, 0);
    if (f->pending.count > MAX_BOXES) {
        wl_surface_damage_buffer(f->surface, 0, 0, f->width, f->height);
    } else {
        for (int i = 0; i < f->pending.count; i++) {
            const struct box b = f->pending.items[i];
            wl_surface_damage_buffer(f->surface, b.left, b.top, b.right - b.left, b.bottom - b.top);
        }
    }
    wl_surface_commit(f->surface);
    target->busy = 1;
    add_all(&other->missed, &f->pending, whole);
    f->pending.count = 0;
    return 0;
}

static void wm_base_ping(void *data, struct xdg_wm_base *wm_base, uint32_t serial) {
    (void)data;
    xdg_wm_base_pong(wm_base, serial);
}

static const struct xdg_wm_base_listener wm_base_listener = {.ping = wm_base_ping};

static void surface_configure(void *data, struct xdg_surface *surface, uint32_t serial) {
    struct floor_client *f = data;
    xdg_surface_ack_configure(surface, serial);
    f->configured = 1;
}

static const struct xdg_surface_listener surface_listener = {.configure = surface_configure};

static void toplevel_configure(void *data, struct xdg_toplevel *toplevel, int32_t width, int32_t height,
                               struct wl_array *states) {
    (void)toplevel;
    (void)states;
    struct floor_client *f = data;
    if (width > 0 && height > 0) {
        f->configured_width = width;
        f->configured_height = height;
    }
}

static void toplevel_close(void *data, struct xdg_toplevel *toplevel) {
    (void)toplevel;
    ((struct floor_client *)data)->closed = 1;
}

static const struct xdg_toplevel_listener toplevel_listener = {.configure = toplevel_configure,
                                                               .close = toplevel_close};

static void keymap(void *data, struct wl_keyboard *keyboard, uint32_t format, int32_t fd, uint32_t size) {
    (void)data, (void)keyboard, (void)format, (void)size;
    close(fd);
}

static void enter(void *data, struct wl_keyboard *keyboard, uint32_t serial, struct wl_surface *surface,
                  struct wl_array *keys) {
    (void)data, (void)keyboard, (void)serial, (void)surface, (void)keys;
}

static void leave(void *data, struct wl_keyboard *keyboard, uint32_t serial, struct wl_surface *surface) {
    (void)data, (void)keyboard, (void)serial, (void)surface;
}

static void key(void *data, struct wl_keyboard *keyboard, uint32_t serial, uint32_t time, uint32_t code,
                uint32_t state) {
    (void)keyboard, (void)serial, (void)time;
    struct scene *s = &((struct floor_client *)data)->scene;
    if (state != WL_KEYBOARD_KEY_STATE_PRESSED) return;
    if (code == KEY_LEFT) {
        s->paddle_x -= 5;
        if (s->paddle_x < PADDLE_HALF_W) s->paddle_x = PADDLE_HALF_W;
    } else if (code == KEY_RIGHT) {
        s->paddle_x += 5;
        if (s->paddle_x > s->width - PADDLE_HALF_W) s->paddle_x = s->width - PADDLE_HALF_W;
    }
}

static void modifiers(void *data, struct wl_keyboard *keyboard, uint32_t serial, uint32_t depressed,
                      uint32_t latched, uint32_t locked, uint32_t group) {
    (void)data, (void)keyboard, (void)serial, (void)depressed, (void)latched, (void)locked, (void)group;
}

static void repeat_info(void *data, struct wl_keyboard *keyboard, int32_t rate, int32_t delay) {
    (void)data, (void)keyboard, (void)rate, (void)delay;
}

static const struct wl_keyboard_listener keyboard_listener = {.keymap = keymap, .enter = enter, .leave = leave,
                                                              .key = key, .modifiers = modifiers,
                                                              .repeat_info = repeat_info};

static void seat_capabilities(void *data, struct wl_seat *seat, uint32_t capabilities) {
    struct floor_client *f = data;
    if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) && !f->keyboard) {
        f->keyboard = wl_seat_get_keyboard(seat);
        wl_keyboard_add_listener(f->keyboard, &keyboard_listener, f);
    }
}

static void seat_name(void *data, struct wl_seat *seat, const char *name) {
    (void)data, (void)seat, (void)name;
}

static const struct wl_seat_listener seat_listener = {.capabilities = seat_capabilities, .name = seat_name};

static void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                   uint32_t version) {
    struct floor_client *f = data;
    if (strcmp(interface, wl_compositor_interface.name) == 0 && version >= 4) {
        f->compositor = wl_registry_bind(registry, name, &wl_compositor_interface, 4);
    } else if (strcmp(interface, wl_shm_interface.name) == 0) {
        f->shm = wl_registry_bind(registry, name, &wl_shm_interface, 1);
    } else if (strcmp(interface, xdg_wm_base_interface.name) == 0) {
        f->wm_base = wl_registry_bind(registry, name, &xdg_wm_base_interface, 1);
        xdg_wm_base_add_listener(f->wm_base, &wm_base_listener, f);
    } else if (strcmp(interface, wl_seat_interface.name) == 0 && !f->seat) {
        f->seat = wl_registry_bind(registry, name, &wl_seat_interface, version < 4 ? version : 4);
        wl_seat_add_listener(f->seat, &seat_listener, f);
    }
}

static void global_remove(void *data, struct wl_registry *registry, uint32_t name) {
    (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener registry_listener = {.global = global, .global_remove = global_remove};

/* Dispatches what the compositor has sent, without waiting for more. */
static int read_without_waiting(struct wl_display *display) {
    while (wl_display_prepare_read(display) != 0) {
        if (wl_display_dispatch_pending(display) < 0) return -1;
    }
    struct pollfd connection = {wl_display_get_fd(display), POLLIN, 0};
    if (poll(&connection, 1, 0) > 0) {
        if (wl_display_read_events(display) < 0) return -1;
    } else {
        wl_display_cancel_read(display);
    }
    return wl_display_dispatch_pending(display) < 0 ? -1 : 0;
}

int main(int argc, char **argv) {
    struct floor_client f = {.width = 800, .height = 600, .scene = {.ball_outer = RADIUS + PEN_HALF - 1, .paddle_trim = 1, .dx = SPEED, .dy = SPEED}};
    if (argc == 3) {
        f.width = atoi(argv[1]);
        f.height = atoi(argv[2]);
    }
    if (f.width < 1 || f.height < 1) {
        fprintf(stderr, "usage: pelloma_wayland_floor [WIDTH HEIGHT]\n");
        return 2;
    }
    f.display = wl_display_connect(NULL);
    if (!f.display) {
        fprintf(stderr, "pelloma-wayland-floor: cannot connect to the Wayland display\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(f.display);
    wl_registry_add_listener(registry, &registry_listener, &f);
    wl_display_roundtrip(f.display);
    if (!f.compositor || !f.shm || !f.wm_base) {
        fprintf(stderr, "pelloma-wayland-floor: the compositor lacks wl_compositor 4, wl_shm or xdg_wm_base\n");
        return 1;
    }
    f.surface = wl_compositor_create_surface(f.compositor);
    f.xdg_surface = xdg_wm_base_get_xdg_surface(f.wm_base, f.surface);
    xdg_surface_add_listener(f.xdg_surface, &surface_listener, &f);
    f.toplevel = xdg_surface_get_toplevel(f.xdg_surface);
    xdg_toplevel_add_listener(f.toplevel, &toplevel_listener, &f);
    xdg_toplevel_set_title(f.toplevel, "Pelloma Wayland Floor");
    xdg_toplevel_set_app_id(f.toplevel, "pelloma-wayland-floor");
    wl_surface_commit(f.surface);
    while (!f.configured) {
        if (wl_display_dispatch(f.display) < 0) return 1;
    }

    const int timer = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
    const struct itimerspec period = {{0, 10000000}, {0, 10000000}};
    timerfd_settime(timer, 0, &period, NULL);
    int laid_out = 0;
    for (;;) {
        const int old_paddle_x = f.scene.paddle_x;
        if (read_without_waiting(f.display) < 0) {
            fprintf(stderr, "pelloma-wayland-floor: the connection broke\n");
            return 1;
        }
        if (f.closed) return 0;
        if (!laid_out || (f.configured_width && (f.configured_width != f.width || f.configured_height != f.height))) {
            if (f.configured_width) {
                f.width = f.configured_width;
                f.height = f.configured_height;
            }
            lay_out(&f.scene, f.width, f.height);
            const struct box whole = {0, 0, f.width, f.height};
            f.pending.count = 0;
            add_box(&f.pending, whole);
            laid_out = 1;
        } else {
            const struct box old_ball = ball_box(&f.scene);
            advance(&f.scene);
            add_box(&f.pending, clipped(bounding(old_ball, ball_box(&f.scene)), f.width, f.height));
            /* The paddle's box spans where it was and where it is. */
            struct box paddle = paddle_shape(&f.scene);
            if (old_paddle_x < f.scene.paddle_x) paddle.left -= f.scene.paddle_x - old_paddle_x;
            if (old_paddle_x > f.scene.paddle_x) paddle.right += old_paddle_x - f.scene.paddle_x;
            add_box(&f.pending, clipped(paddle, f.width, f.height));
        }
        if (present(&f) < 0) return 1;
        if (wl_display_flush(f.display) < 0 && errno != EAGAIN) {
            fprintf(stderr, "pelloma-wayland-floor: the connection broke\n");
            return 1;
        }
        uint64_t expirations;
        if (read(timer, &expirations, sizeof expirations) < 0 && errno != EINTR) {
            perror("pelloma-wayland-floor: timerfd");
            return 1;
        }
    }
}
