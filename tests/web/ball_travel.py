"""Counts paints from the ball's travel: a layout puts the ball in the
centre, every paint moves it one step under the scene's rules, so where a
screenshot shows it tells how many paints happened since the layout."""


def ball_path(width, height, dx, dy, radius, paints):
    """The ball's centre after 1, 2, ... `paints` paints from the centre."""
    x, y = width // 2, height // 2
    path = []
    for _ in range(paints):
        x, y = x + dx, y + dy
        if x > width - radius or x < radius:
            dx = -dx
        if y > height - radius or y < radius:
            dy = -dy
        path.append((x, y))
    return path


def paints_since_layout(width, height, centre, low, high, expected, radius=40, tolerance=2):
    """The number of paints in [low, high] after which the ball, moving in
    any of its four directions, is within `tolerance` of `centre`; of
    several, the one nearest `expected`. None when none fits."""
    found = []
    for dx in (-2, 2):
        for dy in (-2, 2):
            path = ball_path(width, height, dx, dy, radius, high)
            found += [n + 1 for n in range(max(low - 1, 0), high)
                      if abs(path[n][0] - centre[0]) <= tolerance and abs(path[n][1] - centre[1]) <= tolerance]
    return min(found, key=lambda n: abs(n - expected)) if found else None
