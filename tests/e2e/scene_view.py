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


def view(shot):
    """Returns (ball, paddle, other): the coloured pixels above the paddle's
    band, those in it, and a count of pixels that are none of the three
    colours."""
    width, height, rows = shot
    band_top = height - 20 - 14
    ball, paddle = Shape(), Shape()
    other = 0
    white_row = bytes([255]) * (3 * width)
    for y in range(height):
        row = rows[y]
        if row == white_row:
            continue
        first = next(i for i in range(len(row)) if row[i] != 255) // 3
        last = (len(row) - 1 - next(i for i in range(len(row)) if row[len(row) - 1 - i] != 255)) // 3
        for x in range(first, last + 1):
            colour = (row[3 * x], row[3 * x + 1], row[3 * x + 2])
            if colour == WHITE:
                continue
            if _near(colour, RED) or _near(colour, GREEN):
                (paddle if y >= band_top else ball).add(x, y)
            else:
                other += 1
    return ball, paddle, other
