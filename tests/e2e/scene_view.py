"""Reads the scene off a screenshot: where the ball and the paddle are and how
big, from their red fill and green outline on white."""

RED, GREEN, WHITE = (255, 0, 0), (0, 255, 0), (255, 255, 255)


def colour_at(shot, x, y):
    width, height, rows = shot
    row = rows[y]
    return tuple(row[3 * x:3 * x + 3])


def _near(colour, target):
    return all(abs(a - b) <= 40 for a, b in zip(colour, target))


class Shape:
    def __init__(self):
        self.left = self.top = 10 ** 9
        self.right = self.bottom = -1

    def add(self, x, y):
        self.left, self.right = min(self.left, x), max(self.right, x)
        self.top, self.bottom = min(self.top, y), max(self.bottom, y)

    @property
    def found(self):
        return self.right >= 0

    @property
    def width(self):
        return self.right - self.left + 1

    @property
    def height(self):
        return self.bottom - self.top + 1

    @property
    def centre(self):
        return ((self.left + self.right + 1) // 2, (self.top + self.bottom + 1) // 2)

    def __repr__(self):
        return f"Shape(x {self.left}..{self.right}, y {self.top}..{self.bottom})"


# The paddle's band: the rows at the bottom that hold the paddle and its
# outline (the paddle's top is 34 rows above the bottom).
BAND = 36


def _runs(shot):
    """The coloured pixels, row by row, as runs [y, first x, last x], and a
    count of pixels that are neither white, red nor green."""
    width, height, rows = shot
    runs, other = [], 0
    white_row = bytes([255]) * (3 * width)
    for y in range(height):
        row = rows[y]
        if row == white_row:
            continue
        first = next(i for i in range(len(row)) if row[i] != 255) // 3
        last = (len(row) - 1 - next(i for i in range(len(row)) if row[len(row) - 1 - i] != 255)) // 3
        run = None
        for x in range(first, last + 1):
            colour = (row[3 * x], row[3 * x + 1], row[3 * x + 2])
            coloured = colour != WHITE and (_near(colour, RED) or _near(colour, GREEN))
            if colour != WHITE and not coloured:
                other += 1
            if coloured and run is not None and run[2] == x - 1:
                run[2] = x
            elif coloured:
                run = [y, x, x]
                runs.append(run)
    return runs, other


def _shapes(runs):
    """The runs grouped into shapes of touching pixels (diagonals too), each
    a list of its runs."""
    parent = list(range(len(runs)))

    def root(i):
        while parent[i] != i:
            parent[i] = parent[parent[i]]
            i = parent[i]
        return i

    previous, current, row = [], [], None
    for i, (y, left, right) in enumerate(runs):
        if y != row:
            previous = current if row == y - 1 else []
            current, row = [], y
        for j in previous:
            if runs[j][1] <= right + 1 and left <= runs[j][2] + 1:
                parent[root(i)] = root(j)
        current.append(i)
    groups = {}
    for i, run in enumerate(runs):
        groups.setdefault(root(i), []).append(run)
    return list(groups.values())


def _is_rectangle(shape_runs):
    """A wide rectangle: every row between the first and the last the same
    run, those two at most a pixel shorter at each end (the outline's
    corners), at least twice as wide as tall. No part of a ball is: its
    rows differ, and a dot is not wide."""
    rows = len(shape_runs)
    if rows < 3 or shape_runs[-1][0] - shape_runs[0][0] + 1 != rows:
        return False
    _, left, right = shape_runs[1]
    inner = all(run[1:] == [left, right] for run in shape_runs[1:-1])
    ends = all(0 <= run[1] - left <= 1 and 0 <= right - run[2] <= 1 for run in (shape_runs[0], shape_runs[-1]))
    return inner and ends and right - left + 1 >= 2 * rows


def view(shot):
    """Returns (ball, paddle, other): the paddle told by its shape and place
    (the lowest wide rectangle, in the bottom band when the shot is the
    client area), the ball as every other coloured pixel, and a count of
    pixels that are none of the three colours. A ball that touches the
    paddle makes one shape with it that is no rectangle: the paddle is then
    not found and the ball's box takes in both."""
    width, height, _ = shot
    runs, other = _runs(shot)
    ball, paddle = Shape(), Shape()
    shapes = _shapes(runs)
    paddles = [s for s in shapes if _is_rectangle(s)]
    chosen = max(paddles, key=lambda s: s[-1][0]) if paddles else None
    for shape_runs in shapes:
        target = paddle if shape_runs is chosen else ball
        for y, left, right in shape_runs:
            target.add(left, y)
            target.add(right, y)
    return ball, paddle, other
