"""The goal-meter sizes of the teams (data/teams.dat), from the points the measuring player scores
in a level on average.

A team's meter is the number of points per goal the player needs against it; its attack cards
(bramki, left as they are) bring the opponent's goals. The strongest team's meter is set so that,
for the same play, it scores as many goals as the player; the weakest team's is SPREAD times
smaller, and the teams between follow their strength order (the order of the old sizes) on a
geometric scale. So the stronger the opponent, the fewer goals the player scores and the more it
concedes. The simulation's two constants (maxGoalScore, minGoalScore) scale with the spread of the
sizes, so that simulated matches keep their share of upsets."""

import os
import re

SPREAD = 2.2
STEP = 10


def _read(path):
    with open(path, encoding="ascii") as f:
        return f.read()


def _teams(text):
    """(goal, bramkiMin, bramkiMax) of each team group, in file order."""
    out = []
    for body in re.findall(r"\n\tteam\d+ \{\n(.*?)\n\t\}\n", text, re.S):
        goal = int(re.search(r"\bgoal = (\d+)", body).group(1))
        lo, hi = (int(v) for v in re.search(r"\bbramki = (\d+), (\d+)", body).groups())
        out.append((goal, lo, hi))
    return out


def _attack_scores(content):
    text = _read(os.path.join(content, "data/enemyGoal.dat"))
    ids = [int(v) for v in re.findall(r"\bid = (-?\d+)", text)]
    return ids.count(1) / len(ids) if ids else 0.0


def goal_sizes(content, results):
    """The new sizes in file order and the two constants, from the measured levels."""
    text = _read(os.path.join(content, "data/teams.dat"))
    teams = _teams(text)
    n = len(results)
    points = sum(r.points for r in results) / n
    event_for = sum(r.event_for for r in results) / n
    event_against = sum(r.event_against for r in results) / n
    reached = sum(r.attacks_reached for r in results) / n
    scores = _attack_scores(content)
    order = sorted(range(len(teams)), key=lambda i: (teams[i][0], i))
    strongest = teams[order[-1]]
    against = (strongest[1] + strongest[2]) / 2 * reached * scores + event_against
    # The strongest team's meter: as many goals from the meter and the events as it scores.
    top = points / max(0.05, against - event_for)
    low = top / SPREAD
    sizes = [0] * len(teams)
    last = 0
    for rank, i in enumerate(order):
        g = low * (top / low) ** (rank / max(1, len(order) - 1))
        g = max(last + STEP, int(round(g / STEP)) * STEP)
        sizes[i] = last = g
    old_spread = teams[order[-1]][0] - teams[order[0]][0]
    scale = (sizes[order[-1]] - sizes[order[0]]) / old_spread if old_spread > 0 else 1.0
    consts = {}
    for key in ("maxGoalScore", "minGoalScore"):
        old = int(re.search(r"\b%s = (\d+)" % key, text).group(1))
        consts[key] = int(round(old * scale / STEP)) * STEP
    return sizes, consts, points


def write_goal_sizes(content, results, log=print):
    path = os.path.join(content, "data/teams.dat")
    text = _read(path)
    sizes, consts, points = goal_sizes(content, results)
    groups = iter(sizes)

    def team(m):
        return re.sub(r"(\bgoal = )\d+", lambda g: g.group(1) + str(next(groups)), m.group(0), count=1)

    text = re.sub(r"\n\tteam\d+ \{\n.*?\n\t\}\n", team, text, flags=re.S)
    for key, value in consts.items():
        text = re.sub(r"(\b%s = )\d+" % key, lambda g: g.group(1) + str(value), text, count=1)
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write(text)
    log("goal meters: %d to %d points (a level brings %.0f points on average); maxGoalScore %d, minGoalScore %d"
        % (min(sizes), max(sizes), points, consts["maxGoalScore"], consts["minGoalScore"]))
