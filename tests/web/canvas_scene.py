"""The scene as a screenshot of the page's canvas shows it, in the program's
pixels (CSS pixels), whatever the device pixel ratio."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from scene_view import view  # noqa: E402


def program_pixels(shot, scale):
    """The screenshot in the program's pixels (the first device pixel of
    each block), and whether every scale x scale block is one colour."""
    width, height, rows = shot
    if scale == 1:
        return shot, True
    step = 3 * scale
    blocks_uniform = True
    small = []
    for y in range(0, height - height % scale, scale):
        row = rows[y][:step * (width // scale)]
        blocks_uniform = blocks_uniform and all(rows[y + i][:len(row)] == row for i in range(1, scale))
        sampled = bytearray(len(row) // scale)
        for channel in range(3):
            sampled[channel::3] = row[channel::step]
            for i in range(1, scale):
                blocks_uniform = blocks_uniform and row[3 * i + channel::step] == sampled[channel::3]
        small.append(bytes(sampled))
    return (width // scale, height // scale, small), blocks_uniform


class CanvasScene:
    """What one screenshot shows, in the program's pixels."""

    def __init__(self, page, scale):
        device_shot, self.taken = page.screenshot()
        self.shot, self.blocks_uniform = program_pixels(device_shot, scale)
        self.width, self.height, _ = self.shot
        self.ball, self.paddle, self.other = view(self.shot)

    @property
    def ball_clear(self):
        ball = self.ball
        return ball.found and ball.bottom < self.height - 36 and ball.left > 0 and ball.top > 0 and \
            ball.right < self.width - 1


def settle(page, scale, want=lambda scene: True, tries=60):
    """A scene in which the ball is clear of the paddle's band and the edges
    and which satisfies `want` (or the last one tried)."""
    for _ in range(tries):
        scene = CanvasScene(page, scale)
        if scene.ball_clear and want(scene):
            return scene
        time.sleep(0.05)
    return scene
