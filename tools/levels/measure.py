"""The measuring player: the card game itself, built from this tree, plays level files headless
(pitchdeal_levels measure) over seeded deals, the way a campaign deals them."""

import hashlib
import json
import os
import subprocess
from collections import namedtuple

Result = namedtuple("Result", "deals cleared left points unfinished event_for event_against attacks_reached outcomes")


def _digest(path):
    with open(path, "rb") as f:
        return hashlib.sha1(f.read()).hexdigest()


class Player:
    """`cache`: a file that keeps the results of earlier runs, by the player's build, the level
    file's bytes, its place and the deals, so that a run after a small change measures only
    what changed."""

    def __init__(self, binary, content, jobs=4, cache=None):
        self.binary = binary
        self.content = content
        self.jobs = jobs
        self.cache_path = cache
        self.cache = {}
        self.build = _digest(binary)
        if cache and os.path.exists(cache):
            with open(cache) as f:
                saved = json.load(f)
            if saved.get("build") == self.build:
                self.cache = saved.get("results", {})

    def _key(self, item, deals, as_written):
        path, match, level = item
        return "%s:%d:%d:%d:%d" % (_digest(path), match, level, deals, as_written)

    def measure(self, items, deals, as_written=False):
        """items: (path, match, level) for each level file; the result of each path, over the
        deals seeded 1 to `deals`."""
        results = {}
        todo = []
        for item in items:
            hit = self.cache.get(self._key(item, deals, as_written))
            if hit is None:
                todo.append(item)
            else:
                results[item[0]] = Result(*hit)
        for path, r in self._run(todo, deals, as_written).items():
            results[path] = r
        for item in todo:
            self.cache[self._key(item, deals, as_written)] = list(results[item[0]])
        if todo and self.cache_path:
            os.makedirs(os.path.dirname(self.cache_path) or ".", exist_ok=True)
            with open(self.cache_path + ".new", "w") as f:
                json.dump({"build": self.build, "results": self.cache}, f)
            os.replace(self.cache_path + ".new", self.cache_path)
        return results

    def _run(self, items, deals, as_written):
        if not items:
            return {}
        cmd = [self.binary, "measure", "--deals", str(deals), "--jobs", str(self.jobs), "--content", self.content]
        if as_written:
            cmd.append("--as-written")
        cmd += ["%s:%d:%d" % item for item in items]
        out = subprocess.run(cmd, check=True, stdout=subprocess.PIPE, text=True).stdout
        results = {}
        for line in out.splitlines():
            path, n, cleared, left, points, unfinished, event_for, event_against, reached, outcomes = line.split("\t")
            results[path] = Result(int(n), int(cleared), float(left), float(points), int(unfinished), float(event_for),
                                   float(event_against), float(reached), outcomes)
        missing = [p for p, _, _ in items if p not in results]
        if missing:
            raise RuntimeError("the measuring player gave no result for %s" % missing[0])
        return results


def share(outcomes, first=None):
    """The share of cleared deals among the first `first` (all when None)."""
    part = outcomes if first is None else outcomes[:first]
    return part.count("1") / len(part) if part else 0.0
