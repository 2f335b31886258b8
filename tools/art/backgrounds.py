"""Backgrounds: a small ray caster draws pitches, stands, roofs and halls in perspective at three
times the final size; weather, lamps and the goal are drawn over it, then it is box-filtered down.

World: X across (right +), Y up, Z away from the camera, in metres; the camera looks along +Z."""
import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

SSB = 3
SW, SH = 1024, 768
WB, HB = SW * SSB, SH * SSB
F = 696.0         # focal length in final pixels
YH = 100.0        # horizon row
ZC = 31.3         # centre line
Z1 = ZC + 52.5    # far goal line
HALF_W = 34.0     # half the pitch width


# ---------------------------------------------------------------------------------------------
# Noise.

class Noise:
    def __init__(self, seed):
        self.rng = np.random.default_rng(seed)
        self.grid = self.rng.random((257, 257), dtype=np.float32)
        self.grid[256, :] = self.grid[0, :]
        self.grid[:, 256] = self.grid[:, 0]

    def value(self, u, v):
        u = np.mod(u, 256.0)
        v = np.mod(v, 256.0)
        # float rounding can make a tiny negative value wrap to exactly 256
        i = np.minimum(np.floor(u).astype(np.int32), 255)
        j = np.minimum(np.floor(v).astype(np.int32), 255)
        fu = u - i
        fv = v - j
        fu = fu * fu * (3 - 2 * fu)
        fv = fv * fv * (3 - 2 * fv)
        g = self.grid
        a = g[j, i] * (1 - fu) + g[j, i + 1] * fu
        b = g[j + 1, i] * (1 - fu) + g[j + 1, i + 1] * fu
        return a * (1 - fv) + b * fv

    def fractal(self, u, v, octaves=4):
        total, amp, norm = 0.0, 1.0, 0.0
        for o in range(octaves):
            total = total + self.value(u * (2 ** o) + o * 17.3, v * (2 ** o) + o * 31.7) * amp
            norm += amp
            amp *= 0.5
        return total / norm


def hash01(a, b, seed):
    """A repeatable pseudo-random number in [0, 1) per pair of whole numbers."""
    h = (a.astype(np.int64) * 73856093) ^ (b.astype(np.int64) * 19349663) ^ (seed * 83492791)
    h = (h ^ (h >> 13)) * 1274126177
    h = h ^ (h >> 16)
    return (h & 0xFFFF).astype(np.float32) / 65536.0


# ---------------------------------------------------------------------------------------------
# Camera and rays.

class Camera:
    def __init__(self, x=0.0, h=14.4, z=0.0, yaw=0.0, horizon=YH):
        self.x, self.h, self.z = x, h, z
        self.yh = horizon
        self.yaw = math.radians(yaw)

    def project(self, X, Y, Z):
        """Screen position (stored pixels) of a world point, or None behind the camera."""
        wx, wz = X - self.x, Z - self.z
        cs, sn = math.cos(self.yaw), math.sin(self.yaw)
        xc = wx * cs - wz * sn
        zc = wx * sn + wz * cs
        if zc <= 0.05:
            return None
        return (SW / 2 + F * xc / zc) * SSB, (self.yh + F * (self.h - Y) / zc) * SSB

    def depth(self, X, Z):
        return (X - self.x) * math.sin(self.yaw) + (Z - self.z) * math.cos(self.yaw)


class Rays:
    def __init__(self, cam):
        self.cam = cam
        x = ((np.arange(WB, dtype=np.float32) + 0.5) / SSB)[None, :]
        y = ((np.arange(HB, dtype=np.float32) + 0.5) / SSB)[:, None]
        xc = np.broadcast_to((x - SW / 2) / F, (HB, WB))
        cs, sn = np.float32(math.cos(cam.yaw)), np.float32(math.sin(cam.yaw))
        self.dX = xc * cs + sn
        self.dZ = -xc * sn + cs
        self.dY = np.broadcast_to((cam.yh - y) / F, (HB, WB))
        self.t = np.full((HB, WB), np.inf, dtype=np.float32)
        self.kind = np.zeros((HB, WB), dtype=np.int8)

    def offer(self, t, valid, kind):
        """Claims the pixels where this surface is valid and nearer than what was found."""
        with np.errstate(invalid="ignore"):
            take = valid & (t > 0) & (t < self.t)
        self.t = np.where(take, t, self.t)
        self.kind = np.where(take, np.int8(kind), self.kind)

    def point(self, sel):
        t = self.t[sel]
        c = self.cam
        return c.x + self.dX[sel] * t, c.h + self.dY[sel] * t, c.z + self.dZ[sel] * t

    def at(self, t):
        c = self.cam
        return c.x + self.dX * t, c.h + self.dY * t, c.z + self.dZ * t


def safe_div(a, b):
    with np.errstate(divide="ignore", invalid="ignore"):
        ok = np.abs(b) > 1e-9
        return np.where(ok, a / np.where(ok, b, 1.0), np.inf).astype(np.float32)


def plane_y(r, y0):
    return safe_div(np.float32(y0 - r.cam.h), r.dY)


def plane_z(r, z0):
    return safe_div(np.float32(z0 - r.cam.z), r.dZ)


def plane_x(r, x0):
    return safe_div(np.float32(x0 - r.cam.x), r.dX)


# ---------------------------------------------------------------------------------------------
# Pitch markings: a distance field in metres, turned into coverage with its own screen gradient.

def _seg_dist(X, Z, x0, z0, x1, z1):
    vx, vz = x1 - x0, z1 - z0
    ll = vx * vx + vz * vz
    tt = np.clip(((X - x0) * vx + (Z - z0) * vz) / ll, 0, 1)
    return np.hypot(X - (x0 + tt * vx), Z - (z0 + tt * vz))


def _arc_dist(X, Z, cx, cz, rad, keep=None):
    d = np.abs(np.hypot(X - cx, Z - cz) - rad)
    if keep is not None:
        d = np.where(keep, d, np.inf)
    return d


def football_lines(X, Z, z_far=Z1, half_w=HALF_W, length=105.0, futsal=False):
    """Distance to the nearest marking of a pitch whose far goal line is at z_far."""
    zc = z_far - length / 2
    z0 = z_far - length
    d = np.full(X.shape, np.inf, dtype=np.float32)
    segs = [(-half_w, z0, -half_w, z_far), (half_w, z0, half_w, z_far),
            (-half_w, z_far, half_w, z_far), (-half_w, zc, half_w, zc)]
    if futsal:
        box_w, box_d, area_w, area_d, spot, circle = 0, 0, 0, 0, 6.0, 3.0
    else:
        box_w, box_d, area_w, area_d, spot, circle = 20.16, 16.5, 9.16, 5.5, 11.0, 9.15
    for zline, sign in ((z_far, -1), (z0, 1)):
        if box_w:
            segs += [(-box_w, zline + sign * box_d, box_w, zline + sign * box_d),
                     (-box_w, zline, -box_w, zline + sign * box_d),
                     (box_w, zline, box_w, zline + sign * box_d),
                     (-area_w, zline + sign * area_d, area_w, zline + sign * area_d),
                     (-area_w, zline, -area_w, zline + sign * area_d),
                     (area_w, zline, area_w, zline + sign * area_d)]
    for s in segs:
        d = np.minimum(d, _seg_dist(X, Z, *s))
    d = np.minimum(d, _arc_dist(X, Z, 0, zc, circle))
    d = np.minimum(d, np.hypot(X, Z - zc) - 0.05)
    for zline, sign in ((z_far, -1), (z0, 1)):
        sz = zline + sign * spot
        d = np.minimum(d, np.hypot(X, Z - sz) - 0.05)
        if futsal:
            # the futsal penalty area is a pair of quarter circles joined by a line
            r6 = 6.0
            for side in (-1, 1):
                keep = (side * X > 1.58) & (sign * (Z - zline) > 0)
                d = np.minimum(d, _arc_dist(X, Z, side * 1.58, zline, r6, keep))
            d = np.minimum(d, _seg_dist(X, Z, -1.58, zline + sign * r6, 1.58, zline + sign * r6))
        else:
            keep = sign * (Z - (zline + sign * box_d)) > 0
            d = np.minimum(d, _arc_dist(X, Z, 0, sz, circle, keep))
        for side in (-1, 1):
            keep = (side * X < half_w) & (sign * (Z - zline) > 0)
            d = np.minimum(d, _arc_dist(X, Z, side * half_w, zline, 1.0, keep))
    return d


def coverage(dist_full, half_width):
    """Anti-aliased coverage of a line of the given half width from a full-screen distance field."""
    gy, gx = np.gradient(np.where(np.isfinite(dist_full), dist_full, 1e3).astype(np.float32))
    g = np.clip(np.hypot(gx, gy), 1e-4, 5.0)
    return np.clip(0.5 + (half_width - dist_full) / (g * 1.2), 0, 1)


# ---------------------------------------------------------------------------------------------
# Colour helpers.

def col(c):
    return np.array(c, dtype=np.float32) / 255.0


def mix(a, b, t):
    t = t[..., None] if np.ndim(t) else t
    return a * (1 - t) + b * t


def to_image(rgb):
    arr = (np.clip(rgb, 0, 1) * 255 + 0.5).astype(np.uint8)
    return Image.fromarray(arr, "RGB")


def sky_gradient(stops):
    """A sky colour per row from (row 0..1, colour) stops."""
    y = (np.arange(HB, dtype=np.float32) + 0.5) / HB * (SH / 300.0)
    y = np.clip(y, 0, 1)
    out = np.zeros((HB, 3), dtype=np.float32)
    ps = [s[0] for s in stops]
    for ch in range(3):
        out[:, ch] = np.interp(y, ps, [s[1][ch] / 255.0 for s in stops])
    return np.broadcast_to(out[:, None, :], (HB, WB, 3))


# ---------------------------------------------------------------------------------------------
# The stadium: stands on all four sides, symmetric about the centre line; the side stands are
# roofed, the end stands are open with a lamp gantry along their top.

STAND_SLOPE = 1.2
END_FRONT = 60.7          # end stands' front walls, from the centre line
SIDE_FRONT = 41.0         # side stands' front walls, from the long axis
BOARDS_END, BOARDS_X, BOARD_H = 57.7, 38.5, 1.0
ROOF_Y, FASCIA_Y = 26.0, 28.5
ROOF_SIDE = 50.0
STAND_TOP = 24.0
END_BACK = END_FRONT + STAND_SLOPE * (STAND_TOP - 1.5)
SIDE_BACK = SIDE_FRONT + STAND_SLOPE * (STAND_TOP - 1.5)

K_SKY, K_GROUND, K_BOARDS, K_WALL, K_END, K_SIDE, K_ROOF, K_FASCIA = range(8)


def cast_stadium(cam):
    r = Rays(cam)
    r.offer(plane_y(r, 0.0), r.dY < 0, K_GROUND)
    for e in (-1, 1):
        zb = ZC + e * BOARDS_END
        t = plane_z(r, zb)
        X, Y, Z = r.at(t)
        r.offer(t, (Y >= 0) & (Y <= BOARD_H) & (np.abs(X) <= BOARDS_X), K_BOARDS)
        t = plane_x(r, e * BOARDS_X)
        X, Y, Z = r.at(t)
        r.offer(t, (Y >= 0) & (Y <= BOARD_H) & (np.abs(Z - ZC) <= BOARDS_END), K_BOARDS)
        # front walls
        t = plane_z(r, ZC + e * END_FRONT)
        X, Y, Z = r.at(t)
        r.offer(t, (Y >= 0) & (Y <= 1.5) & (np.abs(X) <= SIDE_FRONT + 1), K_WALL)
        t = plane_x(r, e * SIDE_FRONT)
        X, Y, Z = r.at(t)
        r.offer(t, (Y >= 0) & (Y <= 1.5) & (np.abs(Z - ZC) <= END_FRONT), K_WALL)
        # raked stands: e*(Z - ZC) = front + slope * (Y - 1.5)
        c = END_FRONT - STAND_SLOPE * 1.5
        t = safe_div(np.float32(c - e * (cam.z - ZC) + STAND_SLOPE * cam.h),
                     e * r.dZ - STAND_SLOPE * r.dY)
        X, Y, Z = r.at(t)
        r.offer(t, (Y >= 1.5) & (Y <= STAND_TOP)
                & (np.abs(X) <= SIDE_FRONT + STAND_SLOPE * (Y - 1.5) + 0.5), K_END)
        c = SIDE_FRONT - STAND_SLOPE * 1.5
        t = safe_div(np.float32(c - e * cam.x + STAND_SLOPE * cam.h),
                     e * r.dX - STAND_SLOPE * r.dY)
        X, Y, Z = r.at(t)
        r.offer(t, (Y >= 1.5) & (Y <= STAND_TOP)
                & (np.abs(Z - ZC) <= END_FRONT + STAND_SLOPE * (Y - 1.5) + 0.5), K_SIDE)
        # back walls above the top rows
        t = plane_z(r, ZC + e * END_BACK)
        X, Y, Z = r.at(t)
        r.offer(t, (Y >= STAND_TOP - 0.1) & (Y <= ROOF_Y) & (np.abs(X) <= SIDE_BACK + 6), K_WALL)
        t = plane_x(r, e * SIDE_BACK)
        X, Y, Z = r.at(t)
        r.offer(t, (Y >= STAND_TOP - 0.1) & (Y <= ROOF_Y) & (np.abs(Z - ZC) <= END_BACK),
                K_WALL)
        # side roofs and their front edges
        t = plane_x(r, e * ROOF_SIDE)
        X, Y, Z = r.at(t)
        r.offer(t, (Y >= ROOF_Y) & (Y <= FASCIA_Y) & (np.abs(Z - ZC) <= END_BACK + 4), K_FASCIA)
        t = plane_z(r, ZC + e * (END_BACK + 4))
        X, Y, Z = r.at(t)
        r.offer(t, (Y >= ROOF_Y) & (Y <= FASCIA_Y) & (np.abs(X) >= ROOF_SIDE)
                & (np.abs(X) <= SIDE_BACK + 6), K_FASCIA)
    t = plane_y(r, ROOF_Y)
    X, Y, Z = r.at(t)
    r.offer(t, (r.dY > 0) & (np.abs(X) >= ROOF_SIDE) & (np.abs(Z - ZC) <= END_BACK + 4), K_ROOF)
    return r


def crowd(u, s, seed, palette, seat, occupancy=0.82, flashes=0.0):
    """Spectators on rows: u runs along a row, s up the rake (metres)."""
    row, seatw = 0.85, 0.55
    ri = np.floor(s / row)
    rii = ri.astype(np.int64)
    su = u / seatw + hash01(rii, rii * 0, seed) * 3
    si = np.floor(su)
    sii = si.astype(np.int64)
    fu = su - si
    fr = s / row - ri
    h = hash01(rii, sii, seed)
    h2 = hash01(sii, rii, seed + 7)
    pal = np.asarray(palette, dtype=np.float32) / 255.0
    body = pal[(h2 * len(pal)).astype(np.int32) % len(pal)]
    skin_tones = np.array([[236, 190, 150], [200, 140, 100], [140, 90, 60], [250, 210, 180]],
                          dtype=np.float32) / 255.0
    skin = skin_tones[(h * 97).astype(np.int32) % 4]
    seat_c = np.broadcast_to(col(seat), body.shape)
    out = seat_c * np.where(fr < 0.35, 0.75, 1.0)[..., None]
    present = h < occupancy
    is_body = present & (np.abs(fu - 0.5) < 0.36) & (fr > 0.08) & (fr < 0.62)
    is_head = present & (np.hypot(fu - 0.5, (fr - 0.74) * 1.3) < 0.2)
    out = np.where(is_body[..., None], body, out)
    out = np.where(is_head[..., None], skin, out)
    grey = out.mean(axis=-1, keepdims=True)
    out = out * 0.7 + grey * 0.3
    if flashes > 0:
        f = hash01(rii * 3 + 1, sii, seed + 99) < flashes
        out = np.where((f & is_head)[..., None], np.float32(1.0), out)
    return out


FLOODS = ((-42, ZC + 80), (42, ZC + 80), (-52, ZC + 28), (52, ZC + 28), (-52, ZC - 28),
          (52, ZC - 28), (-42, ZC - 80), (42, ZC - 80))


def floodlight(X, Z):
    """Light from the lamps on the ground: 1 at the centre spot, less towards the edges."""
    def raw(x, z):
        return sum(np.exp(-((x - lx) ** 2 + (z - lz) ** 2) / (58.0 ** 2)) for lx, lz in FLOODS)
    return raw(X, Z) / raw(np.float32(0), np.float32(ZC))


def grass(X, Z, noise, base, stripe_k=0.07, half_w=HALF_W, z_far=Z1, length=105.0):
    inside = (np.abs(X) <= half_w + 1.5) & (Z <= z_far + 2.0) & (Z >= z_far - length - 2.0)
    band = np.floor((Z - (z_far - length)) / 5.25)
    stripe = np.where(np.mod(band, 2) == 0, 1.0 + stripe_k, 1.0 - stripe_k)
    cross = np.where(np.mod(np.floor((X + 60) / 6.8), 2) == 0, 1.0 + stripe_k * 0.35,
                     1.0 - stripe_k * 0.35)
    k = np.where(inside, stripe * cross, 0.93)
    n = noise.fractal(X * 0.35, Z * 0.35, 3)
    fine = noise.value(X * 3.1 + 40, Z * 3.1 + 90)
    k = k * (0.92 + 0.12 * n) * (0.96 + 0.08 * fine)
    return col(base)[None, :] * k[..., None]


class Scene:
    """Everything that differs between two stadium pictures."""

    def __init__(self, **kw):
        self.cam = Camera()
        self.sky = [(0.0, (90, 150, 230)), (1.0, (190, 220, 250))]
        self.grass = (72, 146, 56)
        self.stripe = 0.07
        self.light = 1.0            # light on the ground without the lamps
        self.pools = 0.0            # lamp light on the ground
        self.stand_light = 1.0
        self.roof_shadow = 0.55     # how dark the covered top rows are
        self.palette = [(220, 30, 40), (255, 255, 255), (30, 60, 160), (250, 200, 40),
                        (40, 40, 50), (230, 120, 30), (30, 140, 70)]
        self.seat = (40, 80, 170)
        self.boards = [(20, 60, 150), (200, 30, 40), (20, 130, 70), (240, 180, 20)]
        self.board_glow = 0.0
        self.haze = (200, 215, 235)
        self.haze_k = 0.0
        self.line_alpha = 0.8
        self.line_col = (245, 245, 240)
        self.flashes = 0.0
        self.snow = 0.0             # frost on the pitch; the surrounds and roofs go white
        self.wet = 0.0              # sheen and puddles of a wet pitch
        self.shadow = None          # (x at the centre line, slope, darkness): a stand's shadow
        self.tint = (1.0, 1.0, 1.0)
        self.seed = 1
        self.__dict__.update(kw)


def shade_stadium(r, sc):
    noise = Noise(sc.seed)
    img = sky_gradient(sc.sky).copy()
    kind = r.kind
    # ground
    sel = kind == K_GROUND
    X, Y, Z = r.point(sel)
    g = grass(X, Z, noise, sc.grass, sc.stripe)
    beyond = (np.abs(X) > BOARDS_X) | (np.abs(Z - ZC) > BOARDS_END)
    concrete = np.broadcast_to(col((120, 122, 128)), g.shape) * \
        (0.9 + 0.1 * noise.value(X * 2, Z * 2))[..., None]
    g = np.where(beyond[..., None], concrete, g)
    if sc.snow > 0:
        surround = (np.abs(X) > HALF_W + 1.2) | (np.abs(Z - ZC) > 52.5 + 1.2)
        frost = sc.snow * (0.55 + 0.45 * noise.fractal(X * 0.3 + 7, Z * 0.3 + 2))
        amount = np.where(surround | beyond, 0.96, frost)
        g = mix(g, col((236, 240, 247)), amount)
    light = np.full(X.shape, sc.light, dtype=np.float32)
    if sc.pools > 0:
        light = light + sc.pools * floodlight(X, Z)
    if sc.shadow is not None:
        x0, slope, dark = sc.shadow
        edge = x0 + slope * (Z - ZC)
        soft = np.clip((X - edge) / 5.0 + 0.5, 0, 1)
        light = light * (1 - dark + dark * soft)
    g = g * light[..., None]
    if sc.wet > 0:
        ripple = noise.fractal(X * 0.6, Z * 0.15, 3)
        puddle = np.clip((noise.fractal(X * 0.12 + 9, Z * 0.12 + 3) - 0.6) * 5, 0, 1)
        g = g + (sc.wet * (0.06 * ripple + 0.16 * puddle) * light)[..., None] * col((200, 212, 232))
    img[sel] = g
    light_full = np.zeros(kind.shape, dtype=np.float32)
    light_full[sel] = light
    # markings
    dist = np.full(kind.shape, np.inf, dtype=np.float32)
    dist[sel] = football_lines(X, Z)
    cov = coverage(dist, 0.06) * sc.line_alpha
    cov = cov * (0.75 + 0.25 * noise.value(r.dX * 300, r.dY * 300))
    lc = col(sc.line_col)[None, None, :] * light_full[..., None]
    img = mix(img, lc, cov)
    # boards: coloured panels with a white logo bar; they glow at night
    sel = kind == K_BOARDS
    X, Y, Z = r.point(sel)
    u = np.where(np.abs(np.abs(Z - ZC) - BOARDS_END) < 0.05, X, Z + 200 * np.sign(X))
    idx = np.floor(u / 7.0).astype(np.int64)
    pal = np.asarray(sc.boards, dtype=np.float32) / 255.0
    b = pal[np.mod(idx, len(pal))]
    fu = u / 7.0 - np.floor(u / 7.0)
    logo = (np.abs(fu - 0.5) < 0.3) & (np.abs(Y - BOARD_H / 2) < 0.18)
    b = np.where(logo[..., None], np.float32(0.97), b)
    b = np.where(((Y < 0.07) | (Y > BOARD_H - 0.07))[..., None], np.float32(0.08), b)
    img[sel] = b * (min(sc.light + sc.pools * 0.6, 1.0) * 0.9 + sc.board_glow)
    # walls
    sel = kind == K_WALL
    X, Y, Z = r.point(sel)
    w = np.broadcast_to(col((70, 74, 84)), (X.shape[0], 3)).copy()
    w = np.where(((Y > 1.05) & (Y < 1.5))[..., None], col(sc.seat) * 0.9, w)
    img[sel] = w * sc.stand_light
    # stands
    for k in (K_END, K_SIDE):
        sel = kind == k
        X, Y, Z = r.point(sel)
        s = (Y - 1.5) * math.hypot(1, STAND_SLOPE)
        u = X + 400 * np.sign(Z - ZC) if k == K_END else Z + 400 * np.sign(X)
        c = crowd(u, s, sc.seed + k, sc.palette, sc.seat, flashes=sc.flashes)
        depth = np.clip((Y - 8) / (STAND_TOP - 8), 0, 1)
        shaded = sc.roof_shadow if k == K_SIDE else 0.85
        lit = sc.stand_light * (1 - (1 - shaded) * depth)
        c = c * lit[..., None]
        if sc.snow > 0:
            c = mix(c, col((225, 230, 240)) * sc.stand_light, 0.2 * sc.snow)
        img[sel] = c
    # roofs
    sel = kind == K_ROOF
    X, Y, Z = r.point(sel)
    beam = np.mod(Z, 6.0) < 0.35
    rc = np.where(beam[..., None], col((40, 42, 50)), col((70, 74, 84)))
    img[sel] = rc * (0.45 + 0.45 * sc.stand_light)
    sel = kind == K_FASCIA
    X, Y, Z = r.point(sel)
    fc = np.broadcast_to(col((200, 204, 212)), (X.shape[0], 3)).copy()
    if sc.snow > 0:
        fc = np.where((Y > FASCIA_Y - 0.6)[..., None], col((250, 252, 255)), fc)
    img[sel] = fc * (0.35 + 0.65 * min(1.0, sc.light + 0.2))
    if sc.haze_k > 0:
        t = np.where(np.isfinite(r.t), r.t, 400.0)
        h = 1 - np.exp(-t * sc.haze_k)
        img = mix(img, np.broadcast_to(col(sc.haze), img.shape), h)
    return img * np.array(sc.tint, dtype=np.float32)


# ---------------------------------------------------------------------------------------------
# Pictures drawn over the rendering, in stored pixels.

def _poly(cam, pts):
    out = [cam.project(*p) for p in pts]
    return None if any(p is None for p in out) else out


def draw_goal(im, cam, z=Z1, half=3.66, height=2.44, depth=2.0, light=1.0, post=0.12):
    d = ImageDraw.Draw(im, "RGBA")
    e = 1 if z > ZC else -1
    back = z + e * depth
    net = (255, 255, 255, int(90 * min(1, light)))

    def line(pts, fill, width):
        p = _poly(cam, pts)
        if p is not None:
            d.line(p, fill=fill, width=width, joint="curve")
    for i in range(25):
        x = -half + 2 * half * i / 24
        line([(x, 0, back), (x, height * 0.8, back)], net, SSB)
    for j in range(9):
        y = height * 0.8 * j / 8
        line([(-half, y, back), (half, y, back)], net, SSB)
    for s in (-1, 1):
        for j in range(6):
            dz = e * depth * j / 5
            line([(s * half, 0, z + dz), (s * half, height - 0.2 * height * j / 5, z + dz)], net,
                 SSB)
    line([(-half, height, z), (-half, height * 0.8, back), (half, height * 0.8, back),
          (half, height, z)], net, SSB * 2)
    white = tuple(int(255 * min(1.0, light)) for _ in range(3)) + (255,)
    dd = max(1.0, cam.depth(0, z))
    pw = max(SSB * 2, int(F * post / dd * SSB))
    line([(-half, 0, z), (-half, height, z), (half, height, z), (half, 0, z)], white, pw)


def lamp_positions():
    lamps = []
    for e in (-1, 1):
        for x in np.linspace(-40, 40, 7):
            lamps.append((x, ROOF_Y + 0.4, ZC + e * (END_BACK - 0.3)))
        for z in np.linspace(-45, 45, 7):
            lamps.append((e * (ROOF_SIDE - 0.3), FASCIA_Y - 1.2, ZC + z))
    return lamps


def draw_lamps(im, cam, strength):
    """Floodlight banks along the roof edges and end gantries, with their glow."""
    glow = Image.new("RGB", im.size, (0, 0, 0))
    d = ImageDraw.Draw(glow)
    for X, Y, Z in lamp_positions():
        p = cam.project(X, Y, Z)
        if p is None:
            continue
        px, py = p
        if not (-300 < px < im.size[0] + 300 and -300 < py < im.size[1] + 300):
            continue
        size = F * 2.2 / max(1.0, cam.depth(X, Z)) * SSB
        for k in range(3):
            ox = (k - 1) * size * 0.9
            d.rectangle([px + ox - size * 0.4, py - size * 0.3, px + ox + size * 0.4,
                         py + size * 0.3], fill=(255, 250, 235))
    small = glow.resize((glow.size[0] // 4, glow.size[1] // 4), Image.BOX)
    g1 = glow.filter(ImageFilter.GaussianBlur(5 * SSB))
    g2 = small.filter(ImageFilter.GaussianBlur(20 * SSB / 4)).resize(glow.size, Image.BILINEAR)
    g3 = small.filter(ImageFilter.GaussianBlur(70 * SSB / 4)).resize(glow.size, Image.BILINEAR)
    base = np.asarray(im, dtype=np.float32) / 255.0
    add = (np.asarray(g1, dtype=np.float32) * 1.5 + np.asarray(g2, dtype=np.float32) * 2.0
           + np.asarray(g3, dtype=np.float32) * 2.5) / 255.0
    c = np.asarray(glow, dtype=np.float32) / 255.0
    out = base + add * strength * np.array([1.0, 0.97, 0.9], dtype=np.float32)
    return to_image(np.maximum(out, c * strength))


def vignette(im, k):
    w, h = im.size
    y = (np.arange(h, dtype=np.float32) + 0.5) / h - 0.5
    x = (np.arange(w, dtype=np.float32) + 0.5) / w - 0.5
    d = np.sqrt(x[None, :] ** 2 + (y[:, None] * 1.25) ** 2)
    v = 1 - k * np.clip((d - 0.32) / 0.45, 0, 1) ** 1.6
    a = np.asarray(im, dtype=np.float32) * v[..., None]
    return Image.fromarray(np.clip(a + 0.5, 0, 255).astype(np.uint8), "RGB")


def glow_spot(arr, cx, cy, radius, colour, strength):
    """Adds a soft round glow (a low sun) centred on a final-pixel position."""
    y = ((np.arange(HB, dtype=np.float32) + 0.5) / SSB)[:, None]
    x = ((np.arange(WB, dtype=np.float32) + 0.5) / SSB)[None, :]
    g = np.exp(-((x - cx) ** 2 + (y - cy) ** 2) / (radius ** 2)) * strength
    return arr + g[..., None] * col(colour)


def rain(im, rng, n=3000, alpha=60):
    layer = Image.new("RGBA", im.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    w, h = im.size
    for _ in range(n):
        x = rng.uniform(-100, w)
        y = rng.uniform(-100, h)
        ln = rng.uniform(14, 34) * SSB
        a = int(alpha * rng.uniform(0.4, 1.0))
        d.line([(x, y), (x + ln * 0.16, y + ln)], fill=(215, 225, 240, a), width=SSB)
    layer = layer.filter(ImageFilter.GaussianBlur(0.5 * SSB))
    return Image.alpha_composite(im.convert("RGBA"), layer).convert("RGB")


def snowfall(im, rng, n=1100):
    layer = Image.new("RGBA", im.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    w, h = im.size
    for _ in range(n):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        r = rng.uniform(0.6, 2.8) * SSB
        # keep big flakes out of the middle, where the cards lie
        if abs(x / w - 0.5) < 0.32 and abs(y / h - 0.55) < 0.3 and r > 1.4 * SSB:
            r *= 0.5
        a = int(rng.uniform(110, 220))
        d.ellipse([x - r, y - r, x + r, y + r], fill=(255, 255, 255, a))
    layer = layer.filter(ImageFilter.GaussianBlur(0.45 * SSB))
    return Image.alpha_composite(im.convert("RGBA"), layer).convert("RGB")


def confetti(im, rng, n=500):
    layer = Image.new("RGBA", im.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    w, h = im.size
    cols = [(255, 210, 40), (255, 255, 255), (230, 40, 50), (255, 160, 30)]
    for _ in range(n):
        x = rng.uniform(0, w)
        y = rng.uniform(0, h * 0.4) if rng.uniform() < 0.85 else rng.uniform(0, h)
        if abs(x / w - 0.5) < 0.33 and 0.22 < y / h < 0.85:
            continue
        s = rng.uniform(1.5, 4.0) * SSB
        a = rng.uniform(0, math.pi)
        c = cols[int(rng.uniform(0, len(cols)))]
        dx, dy = math.cos(a) * s, math.sin(a) * s * 0.5
        d.polygon([(x - dx, y - dy), (x + dy, y - dx * 0.3), (x + dx, y + dy),
                   (x - dy, y + dx * 0.3)], fill=c + (230,))
    return Image.alpha_composite(im.convert("RGBA"), layer).convert("RGB")


def clouds(arr, seed, amount, colour, sky_mask, scale=90.0):
    n = Noise(seed + 500)
    y = (np.arange(HB, dtype=np.float32))[:, None] / SSB
    x = (np.arange(WB, dtype=np.float32))[None, :] / SSB
    c = n.fractal(x / scale, y / (scale / 3), 4)
    c = np.clip((c - 0.5) * 3.0, 0, 1) * amount * sky_mask
    return mix(arr, np.broadcast_to(col(colour), arr.shape), c)


def downsample(im):
    return im.resize((SW, SH), Image.BOX)


# ---------------------------------------------------------------------------------------------
# Stadium scenes.

def stadium(sc, lamps=0.0, goal_light=1.0, sky_extra=None, after=None, vign=0.35):
    r = cast_stadium(sc.cam)
    arr = shade_stadium(r, sc)
    if sky_extra is not None:
        arr = sky_extra(arr, (r.kind == K_SKY).astype(np.float32))
    im = to_image(arr)
    for z in (Z1, Z1 - 105):
        draw_goal(im, sc.cam, z=z, light=goal_light)
    if lamps > 0:
        im = draw_lamps(im, sc.cam, lamps)
    if after is not None:
        im = after(im)
    return vignette(downsample(im), vign)


def scene_day():
    sc = Scene(seed=11, sky=[(0.0, (60, 125, 220)), (0.6, (130, 185, 245)), (1.0, (195, 222, 250))],
               shadow=(-20.0, 0.12, 0.3))
    return stadium(sc, sky_extra=lambda a, m: clouds(a, 11, 0.85, (255, 255, 255), m), vign=0.3)


def scene_dusk():
    sc = Scene(seed=23, cam=Camera(x=-22, h=16, z=2, yaw=24),
               sky=[(0.0, (70, 60, 130)), (0.3, (210, 100, 110)), (0.6, (255, 160, 90)),
                    (1.0, (255, 205, 130))],
               grass=(70, 136, 56), light=0.78, pools=0.2, stand_light=0.72, roof_shadow=0.5,
               tint=(1.08, 0.97, 0.86), haze=(255, 180, 120), haze_k=0.004,
               shadow=(-2.0, 0.35, 0.35), board_glow=0.25)

    def sky(a, m):
        a = clouds(a, 23, 0.6, (255, 130, 110), m)
        return glow_spot(a, 900, 10, 170, (255, 190, 110), 0.55)
    return stadium(sc, lamps=0.45, sky_extra=sky, vign=0.4)


def scene_night():
    sc = Scene(seed=37, cam=Camera(x=0, h=12.5, z=18, yaw=0, horizon=150),
               sky=[(0.0, (4, 6, 20)), (0.7, (14, 20, 48)), (1.0, (28, 36, 72))],
               grass=(58, 130, 56), light=0.12, pools=0.85, stand_light=0.38, roof_shadow=0.45,
               board_glow=0.55, flashes=0.012, line_alpha=0.8, stripe=0.08)
    return stadium(sc, lamps=1.0, vign=0.55)


def scene_rain():
    sc = Scene(seed=41, cam=Camera(x=24, h=13, z=4, yaw=-20),
               sky=[(0.0, (62, 68, 80)), (1.0, (120, 126, 138))],
               grass=(54, 114, 52), light=0.5, pools=0.4, stand_light=0.5, roof_shadow=0.55,
               haze=(132, 140, 152), haze_k=0.009, wet=1.0, board_glow=0.25, line_alpha=0.75,
               tint=(0.94, 0.98, 1.04))
    rng = np.random.default_rng(41)
    return stadium(sc, lamps=0.75, sky_extra=lambda a, m: clouds(a, 41, 0.9, (96, 100, 110), m),
                   after=lambda im: rain(im, rng), vign=0.45)


def scene_snow():
    sc = Scene(seed=53, cam=Camera(x=0, h=17, z=-4, yaw=0),
               sky=[(0.0, (146, 156, 178)), (1.0, (212, 220, 232))],
               grass=(84, 138, 78), light=0.86, pools=0.15, stand_light=0.8, snow=0.22,
               stripe=0.05, line_col=(240, 100, 40), line_alpha=0.95, haze=(220, 226, 236),
               haze_k=0.006, tint=(0.97, 1.0, 1.05))
    rng = np.random.default_rng(53)
    return stadium(sc, lamps=0.35, after=lambda im: snowfall(im, rng), vign=0.3)


def scene_final():
    sc = Scene(seed=67, cam=Camera(x=-57, h=24, z=ZC, yaw=90),
               sky=[(0.0, (10, 6, 30)), (0.7, (40, 20, 60)), (1.0, (70, 40, 70))],
               grass=(56, 130, 54), light=0.15, pools=0.85, stand_light=0.5, roof_shadow=0.5,
               palette=[(250, 200, 40), (250, 200, 40), (255, 255, 255), (200, 30, 40)],
               seat=(120, 20, 30), boards=[(240, 190, 30), (150, 20, 30)], board_glow=0.6,
               flashes=0.03, tint=(1.04, 0.98, 0.92))
    rng = np.random.default_rng(67)
    return stadium(sc, lamps=1.0, after=lambda im: confetti(im, rng), vign=0.5)


# ---------------------------------------------------------------------------------------------
# An indoor training hall: turf floor, padded walls, windows, a ceiling of light panels.

HALL_X, HALL_Z0, HALL_Z1, HALL_H = 22.0, -6.0, 50.0, 11.0
K_FLOOR, K_HALLWALL, K_CEIL = 1, 2, 3


def scene_hall():
    cam = Camera(x=0, h=6.5, z=-4, yaw=0)
    r = Rays(cam)
    r.offer(plane_y(r, 0.0), r.dY < 0, K_FLOOR)
    t = plane_z(r, HALL_Z1)
    X, Y, Z = r.at(t)
    r.offer(t, (Y >= 0) & (Y <= HALL_H) & (np.abs(X) <= HALL_X), K_HALLWALL)
    for s in (-1, 1):
        t = plane_x(r, s * HALL_X)
        X, Y, Z = r.at(t)
        r.offer(t, (Y >= 0) & (Y <= HALL_H) & (Z <= HALL_Z1), K_HALLWALL)
    r.offer(plane_y(r, HALL_H), r.dY > 0, K_CEIL)
    noise = Noise(71)
    img = np.zeros((HB, WB, 3), dtype=np.float32)
    far = HALL_Z1 - 5
    length = 40.0
    sel = r.kind == K_FLOOR
    X, Y, Z = r.point(sel)
    g = grass(X, Z, noise, (56, 158, 72), 0.05, half_w=17, z_far=far, length=length)
    fine = noise.value(X * 9 + 3, Z * 9 + 5)
    g = g * (0.94 + 0.08 * fine)[..., None]
    edge = (np.abs(X) > 18.5) | (Z > far + 2.5)
    g = np.where(edge[..., None], col((176, 64, 52)) * (0.9 + 0.1 * fine)[..., None], g)
    light = np.zeros_like(X)
    for lz in np.arange(0, HALL_Z1, 8.0):
        for lx in (-9.0, 0.0, 9.0):
            light += np.exp(-((X - lx) ** 2 + (Z - lz - 4) ** 2) / 60.0)
    light = 0.74 + 0.2 * light
    g = g * light[..., None]
    img[sel] = g
    dist = np.full(r.kind.shape, np.inf, dtype=np.float32)
    dist[sel] = football_lines(X, Z, z_far=far, half_w=17, length=length, futsal=True)
    img = mix(img, np.broadcast_to(col((250, 250, 245)), img.shape), coverage(dist, 0.05) * 0.85)
    sel = r.kind == K_HALLWALL
    X, Y, Z = r.point(sel)
    endwall = np.abs(Z - HALL_Z1) < 0.05
    u = np.where(endwall, X, Z)
    w = np.broadcast_to(col((226, 226, 220)), (X.shape[0], 3)).copy()
    pad = Y < 2.0
    seam = np.mod(u, 2.0) < 0.06
    w = np.where(pad[..., None], np.where(seam[..., None], col((20, 50, 110)), col((34, 78, 160))),
                 w)
    w = np.where(((Y > 2.0) & (Y < 2.25))[..., None], col((240, 190, 40)), w)
    win = (Y > 5.0) & (Y < 9.5) & (np.mod(u + 1.5, 6.0) < 4.2)
    mull = np.mod(u + 1.5, 1.4) < 0.08
    sky = mix(col((205, 228, 250)), col((150, 190, 240)), np.clip((Y - 5.0) / 4.5, 0, 1))
    w = np.where((win & ~mull)[..., None], sky, w)
    w = np.where((win & mull)[..., None], col((90, 95, 105)), w)
    brick = (Y > 2.25) & ~win & (np.mod(np.floor(Y / 0.3), 2) == 0) & (np.mod(u, 0.9) < 0.03)
    w = np.where(brick[..., None], w * 0.9, w)
    img[sel] = w * np.where(endwall, 0.95, 0.8)[..., None]
    sel = r.kind == K_CEIL
    X, Y, Z = r.point(sel)
    c = np.broadcast_to(col((150, 154, 162)), (X.shape[0], 3)).copy()
    c = np.where((np.mod(Z, 8.0) < 0.35)[..., None], col((70, 74, 84)), c)
    panel = (np.abs(np.mod(Z, 8.0) - 4.0) < 1.0) & (
        (np.abs(X - 9) < 2.2) | (np.abs(X) < 2.2) | (np.abs(X + 9) < 2.2))
    c = np.where(panel[..., None], np.float32(1.0), c)
    img[sel] = c
    lamp_mask = np.zeros(r.kind.shape, dtype=bool)
    lamp_mask[sel] = panel
    im = to_image(img)
    draw_goal(im, cam, z=far, half=1.5, height=2.0, depth=1.0, post=0.08)
    glow = Image.fromarray(lamp_mask.astype(np.uint8) * 255)
    glow = glow.resize((WB // 4, HB // 4), Image.BOX).filter(ImageFilter.GaussianBlur(8 * SSB / 4))
    glow = glow.resize((WB, HB), Image.BILINEAR)
    a = np.asarray(im, dtype=np.float32) / 255.0 + \
        (np.asarray(glow, dtype=np.float32) / 255.0 * 0.7)[..., None]
    return vignette(downsample(to_image(a)), 0.35)


# ---------------------------------------------------------------------------------------------
# A training ground on a sunny, misty morning: a tree line, a fence, cones along the side.

def scene_training():
    cam = Camera(x=-8, h=9, z=12, yaw=10)
    r = Rays(cam)
    r.offer(plane_y(r, 0.0), r.dY < 0, K_GROUND)
    tree_z = Z1 + 22
    t = plane_z(r, tree_z)
    X, Y, Z = r.at(t)
    n2 = Noise(89)
    crowns = 9 + 5 * n2.fractal(X / 16.0, np.full_like(X, 3.0), 4) + \
        2.2 * np.abs(np.sin(X / 3.3)) + 1.2 * np.abs(np.sin(X / 1.7 + 1))
    r.offer(t, (Y >= 0) & (Y <= crowns), K_END)
    noise = Noise(83)
    img = sky_gradient([(0.0, (120, 170, 225)), (0.6, (200, 220, 235)), (1.0, (250, 238, 215))]
                       ).copy()
    img = glow_spot(img, 140, 20, 220, (255, 235, 180), 0.6)
    sel = r.kind == K_GROUND
    X, Y, Z = r.point(sel)
    g = grass(X, Z, noise, (84, 156, 62), 0.06)
    worn = np.clip((noise.fractal(X * 0.2 + 5, Z * 0.2) - 0.6) * 4, 0, 1) * \
        (np.abs(X) < 22) * np.exp(-((Z - Z1 + 6) ** 2) / 60.0)
    g = mix(g, col((150, 128, 84)), worn * 0.8)
    # long morning shadows of the trees near the far end
    g = g * (1 - 0.25 * np.clip((Z - (Z1 + 8)) / 6, 0, 1))[..., None]
    img[sel] = g
    dist = np.full(r.kind.shape, np.inf, dtype=np.float32)
    dist[sel] = football_lines(X, Z)
    img = mix(img, np.broadcast_to(col((245, 245, 240)), img.shape), coverage(dist, 0.06) * 0.75)
    sel = r.kind == K_END
    X, Y, Z = r.point(sel)
    leaves = noise.fractal(X * 0.5, Y * 0.5, 4)
    top_light = np.clip(Y / 12.0, 0, 1)
    tc = mix(col((30, 66, 34)), col((96, 140, 64)), np.clip(leaves * 0.6 + top_light * 0.5, 0, 1))
    img[sel] = tc
    t = np.where(np.isfinite(r.t), r.t, 500.0)
    h = (1 - np.exp(-t * 0.008)) * 0.7
    img = mix(img, np.broadcast_to(col((238, 236, 228)), img.shape), h)
    im = to_image(img)
    for z in (Z1, Z1 - 105):
        draw_goal(im, cam, z=z)
    d = ImageDraw.Draw(im, "RGBA")
    fz = Z1 + 9
    for x in np.arange(-70, 71, 3.0):
        p = _poly(cam, [(x, 0, fz), (x, 3.0, fz)])
        if p:
            d.line(p, fill=(80, 86, 90, 170), width=SSB)
    for y in np.arange(0.5, 3.01, 0.5):
        p = _poly(cam, [(-70, y, fz), (70, y, fz)])
        if p:
            d.line(p, fill=(110, 116, 120, 110 if y < 3 else 180), width=SSB if y >= 3 else 1)
    rng = np.random.default_rng(83)
    items = []
    for z in np.arange(0, 84, 6.0):
        items.append(("cone", -36.5, z))
        items.append(("cone", 36.5, z))
    for _ in range(10):
        items.append(("ball", rng.uniform(38, 46) * rng.choice([-1, 1]), rng.uniform(10, 80)))
    for kind, x, z in sorted(items, key=lambda i: -cam.depth(i[1], i[2])):
        p = cam.project(x, 0, z)
        if p is None:
            continue
        px, py = p
        s = F / cam.depth(x, z) * SSB
        if kind == "cone":
            d.polygon([(px - 0.16 * s, py), (px + 0.16 * s, py), (px, py - 0.32 * s)],
                      fill=(250, 120, 20, 255))
            d.ellipse([px - 0.2 * s, py - 0.04 * s, px + 0.2 * s, py + 0.04 * s],
                      fill=(200, 90, 10, 255))
        else:
            rr = 0.11 * s
            d.ellipse([px - rr, py - 2 * rr, px + rr, py], fill=(250, 250, 250, 255))
            d.ellipse([px - rr * 0.4, py - rr * 1.4, px + rr * 0.4, py - rr * 0.6],
                      fill=(30, 30, 30, 255))
    return vignette(downsample(im), 0.3)


SCENES = [  # id, file name, maker
    (1, "background-1.jpg", scene_day),
    (2, "background-2.jpg", scene_dusk),
    (3, "background-3.jpg", scene_night),
    (4, "background-4.jpg", scene_rain),
    (5, "background-5.jpg", scene_snow),
    (6, "background-6.jpg", scene_hall),
    (7, "background-7.jpg", scene_training),
    (8, "background-8.jpg", scene_final),
]
