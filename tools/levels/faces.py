"""The faces of a level: the layout holds its cards in pairs of a rank, the ranks taken in turn,
and the deck holds the same ranks in turn. A pack has 52 faces, four suits of each of thirteen
ranks: a layout of 52 cards or fewer shows each face at most once, so no rank lies more than four
times on it; a bigger layout spreads its repeats over all thirteen ranks. Deck cards take the
suits their rank has left first, so they repeat layout faces only when they must."""

LOCK, KEY = 104, 105


def face_id(suit, rank):
    return (suit - 1) * 13 + rank


def rank_of(face):
    return (face - 1) % 13 + 1


def ranks_range(n):
    """The numbers of ranks a layout of n cards can use: at most four cards of a rank while the
    pack allows it, and a pair of each rank at least."""
    pairs = n // 2
    low = 13 if n > 52 else max(5, -(-pairs // 2), -(-n // 4))
    return low, max(low, min(13, pairs))


def layout_counts(n, ranks):
    """Cards of each rank: pairs in turn over the ranks, an odd card on the rank with fewest."""
    counts = [0] * ranks
    for p in range(n // 2):
        counts[p % ranks] += 2
    if n % 2:
        counts[counts.index(min(counts))] += 1
    return counts


def deal(n, ranks, deck_size, rng, lock=False):
    """Layout faces (n of them, in no particular order) and deck faces (bottom first) over
    `ranks` ranks drawn at random. With `lock`, one pair of the layout is a lock and its key."""
    order = list(range(1, 14))
    rng.shuffle(order)
    chosen = order[:ranks]
    counts = layout_counts(n - (2 if lock else 0), ranks)
    suits_left = {}

    def next_face(rank):
        if not suits_left.get(rank):
            s = [1, 2, 3, 4]
            rng.shuffle(s)
            suits_left[rank] = s
        return face_id(suits_left[rank].pop(), rank)

    layout = [next_face(r) for r, c in zip(chosen, counts) for _ in range(c)]
    if lock:
        layout += [LOCK, KEY]
    # The deck goes on round the ranks from where the layout's pairs stopped.
    start = (n // 2) % ranks
    deck = [next_face(chosen[(start + j) % ranks]) for j in range(deck_size)]
    return layout, deck


def repeats(faces):
    """Cards that show a face an earlier card already shows."""
    seen, n = set(), 0
    for f in faces:
        n += f in seen
        seen.add(f)
    return n
