/* The scene both floors draw (floor.c on X11, wayland_floor.c on Wayland):
 * a ball of radius 40 moving 2 pixels a tick on each axis and bouncing off
 * the edges, a paddle 20 pixels above the bottom, each red with a 4-pixel
 * green outline on white. */
#ifndef PELLOMA_FLOOR_SCENE_H
#define PELLOMA_FLOOR_SCENE_H

#include <stddef.h>
#include <stdint.h>

enum { RADIUS = 40, PEN_HALF = 2, SPEED = 2, PADDLE_HALF_W = 60, PADDLE_HALF_H = 10, PADDLE_LIFT = 20 };

struct scene {
    /* The ball's outer radius and how much smaller than the X11 floor's the
     * paddle is on its right and bottom: each floor draws the sizes of the
     * boxes its own build of the program damages. */
    int ball_outer, paddle_trim;
    int width, height;
    int x, y, dx, dy;
    int paddle_x, paddle_y;
};

struct box {
    int left, top, right, bottom; /* inclusive-exclusive, like a RECT */
};

/* The scene's colours in the target's pixel format. */
struct colours {
    uint32_t white, red, green;
};

static inline void lay_out(struct scene *s, int width, int height) {
    s->width = width;
    s->height = height;
    s->x = width / 2;
    s->y = height / 2;
    s->paddle_x = width / 2;
    s->paddle_y = height - PADDLE_LIFT;
}

static inline void advance(struct scene *s) {
    s->x += s->dx;
    s->y += s->dy;
    if (s->x > s->width - RADIUS) s->dx = -s->dx;
    if (s->x < RADIUS) s->dx = -s->dx;
    if (s->y > s->height - RADIUS) s->dy = -s->dy;
    if (s->y < RADIUS) s->dy = -s->dy;
}

/* The paddle, with its outline, as drawn. */
static inline struct box paddle_shape(const struct scene *s) {
    struct box b = {s->paddle_x - PADDLE_HALF_W - PEN_HALF, s->paddle_y - PADDLE_HALF_H - PEN_HALF,
                    s->paddle_x + PADDLE_HALF_W + PEN_HALF - s->paddle_trim,
                    s->paddle_y + PADDLE_HALF_H + PEN_HALF - s->paddle_trim};
    return b;
}

/* Paints one box of the scene into 32-bit pixels `stride` pixels apart:
 * white, then the ball and the paddle where they fall inside it. The box
 * must lie inside the pixels. */
static inline void paint(uint32_t *pixels, size_t stride, const struct colours *c, const struct scene *s,
                         struct box b) {
    const int pen = 2 * PEN_HALF, inner = (s->ball_outer - pen) * (s->ball_outer - pen),
              outer = s->ball_outer * s->ball_outer;
    const struct box p = paddle_shape(s);
    for (int y = b.top; y < b.bottom; y++) {
        uint32_t *line = pixels + (size_t)y * stride;
        const int ry = y - s->y;
        for (int x = b.left; x < b.right; x++) {
            uint32_t colour = c->white;
            const int rx = x - s->x, d = rx * rx + ry * ry;
            if (d <= outer) colour = d < inner ? c->red : c->green;
            if (x >= p.left && x < p.right && y >= p.top && y < p.bottom) {
                const int edge = x < p.left + 2 * PEN_HALF || x >= p.right - 2 * PEN_HALF ||
                                 y < p.top + 2 * PEN_HALF || y >= p.bottom - 2 * PEN_HALF;
                colour = edge ? c->green : c->red;
            }
            line[x] = colour;
        }
    }
}

#endif
