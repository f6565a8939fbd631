// A player that goes by what the screen shows: whatever has changed since its last look is taken for something that
// moves, an enemy, a falling pickup or a boss, and is tapped. Taps that meet nothing cost nothing but a ricochet.

// Design pixels where the counters and the villain's face stand, which are never worth a tap.
const LEFT_ALONE = [
  [0, 0, 1136, 50],
  [1000, 0, 136, 170],
];
// Quads of one texture this near each other are taken for one thing: a figure is drawn in several.
const TOUCHING = 4;
// Fewer than the emulated screen takes at once.
const FINGERS = 10;
// Soldiers fall to a shot in the head, and a shot anywhere in a boss or a pickup counts.
const AIM_HEIGHT = 0.3;

// A quad drawn again from the same place of the same texture to the same place on the screen has not changed.
const keyOf = ({ texture, box, uv }) => [texture, ...box, ...uv].map((value) => Math.round(value * 2)).join();
const isInside = ([x, y], [left, top, width, height]) => x >= left && x < left + width && y >= top && y < top + height;
const near = (a, b) =>
  a.texture === b.texture &&
  a.box[0] <= b.box[0] + b.box[2] + TOUCHING &&
  b.box[0] <= a.box[0] + a.box[2] + TOUCHING &&
  a.box[1] <= b.box[1] + b.box[3] + TOUCHING &&
  b.box[1] <= a.box[1] + a.box[3] + TOUCHING;

// The boxes around groups of quads that touch, as [left, top, right, bottom].
function groups(quads) {
  const leader = quads.map((_, index) => index);
  const find = (index) => (leader[index] === index ? index : (leader[index] = find(leader[index])));
  for (let a = 0; a < quads.length; ++a)
    for (let b = a + 1; b < quads.length; ++b) if (near(quads[a], quads[b])) leader[find(a)] = find(b);
  const bounds = new Map();
  quads.forEach(({ box: [x, y, width, height] }, index) => {
    const around = bounds.get(find(index)) ?? [Infinity, Infinity, -Infinity, -Infinity];
    bounds.set(find(index), [
      Math.min(around[0], x),
      Math.min(around[1], y),
      Math.max(around[2], x + width),
      Math.max(around[3], y + height),
    ]);
  });
  return [...bounds.values()];
}

export class Player {
  #phone;
  #seen = new Set();

  constructor(phone) {
    this.#phone = phone;
  }

  // Where the things that changed since the last look stand, in design pixels.
  async targets() {
    const quads = await this.#phone.quads();
    const changed = quads.filter((quad) => !this.#seen.has(keyOf(quad)));
    this.#seen = new Set(quads.map(keyOf));
    return groups(changed)
      .map(([left, top, right, bottom]) => [(left + right) / 2, top + (bottom - top) * AIM_HEIGHT])
      .filter((point) => isInside(point, [0, 0, 1136, 640]) && !LEFT_ALONE.some((box) => isInside(point, box)));
  }

  // Taps every target, a finger each, as many at once as a screen takes. All in one go, so that they need not wait a
  // frame each: the game takes a press and its release in one step.
  async shoot() {
    const points = await this.targets();
    const hands = [];
    for (let first = 0; first < points.length; first += FINGERS) hands.push(points.slice(first, first + FINGERS));
    if (hands.length > 0) await this.#phone.tapTogether(hands);
    return points.length;
  }
}
