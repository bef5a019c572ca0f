#!/usr/bin/env python3
"""The scene read off drawn pictures: the paddle told from the ball by its
shape and place wherever the ball is, even in the paddle's rows."""

import sys
import unittest

from scene_view import GREEN, RED, view

WIDTH, HEIGHT = 400, 300


def picture(balls=(), paddle_x=200):
    """A client area with the 120 x 20 paddle (its outline 124 x 24, centre
    20 pixels above the bottom) and balls (x, y, radius), drawn as the
    program draws them: red fill, green outline, white around."""
    pixels = [[(255, 255, 255)] * WIDTH for _ in range(HEIGHT)]

    def put(x, y, colour):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT:
            pixels[y][x] = colour
    for x in range(paddle_x - 62, paddle_x + 62):
        for y in range(HEIGHT - 32, HEIGHT - 8):
            edge = x in (paddle_x - 62, paddle_x + 61) or y in (HEIGHT - 32, HEIGHT - 9)
            put(x, y, GREEN if edge else RED)
    for bx, by, radius in balls:
        for y in range(by - radius - 2, by + radius + 3):
            for x in range(bx - radius - 2, bx + radius + 3):
                d = (x - bx) ** 2 + (y - by) ** 2
                if d <= radius ** 2:
                    put(x, y, RED)
                elif d <= (radius + 2) ** 2:
                    put(x, y, GREEN)
    rows = [bytes(c for pixel in row for c in pixel) for row in pixels]
    return WIDTH, HEIGHT, rows


class SceneViewTest(unittest.TestCase):
    def test_paddle_and_ball_apart(self):
        # (ball, where): above the paddle, beside it in its rows, a dot in
        # its rows, and cut by the bottom edge beside it.
        cases = (((200, 100, 40), "above"), ((60, HEIGHT - 20, 40), "beside, in the paddle's rows"),
                 ((330, HEIGHT - 20, 0), "a dot in the paddle's rows"),
                 ((340, HEIGHT - 5, 30), "cut by the bottom edge"))
        for (bx, by, radius), where in cases:
            with self.subTest(where):
                ball, paddle, other = view(picture([(bx, by, radius)]))
                self.assertEqual((paddle.left, paddle.right, paddle.top, paddle.bottom),
                                 (138, 261, HEIGHT - 32, HEIGHT - 9))
                self.assertEqual(paddle.centre, (200, HEIGHT - 20))
                self.assertEqual(ball.centre[0], bx)
                self.assertLessEqual(ball.left, bx - radius)
                self.assertGreaterEqual(ball.right, bx + radius)
                self.assertEqual(other, 0)

    def test_ball_on_the_paddle_hides_it(self):
        # A ball that overlaps or touches the paddle is one shape with it:
        # no paddle is read, rather than one with the ball's pixels in it.
        for bx in (200, 200 - 62 - 42, 200 + 62 + 41):
            with self.subTest(bx=bx):
                ball, paddle, _ = view(picture([(bx, HEIGHT - 20, 40)]))
                self.assertFalse(paddle.found)
                self.assertTrue(ball.found)

    def test_no_ball(self):
        ball, paddle, _ = view(picture())
        self.assertFalse(ball.found)
        self.assertEqual(paddle.centre, (200, HEIGHT - 20))


if __name__ == "__main__":
    sys.exit(unittest.main())
