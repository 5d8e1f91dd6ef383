// Draws the export benchmark's scene (bench/scenes/gen-scenes.py) with Skia through the
// skia-canvas package of Node.js and writes it as a PNG:
//
//   node skia-stars.mjs bench|simple WIDTH OUT.png
//
// The same picture as the SVG scenes: a 1024 x 1024 canvas scaled to WIDTH, a flat
// background, an 8 x 8 grid of five-pointed stars with a three-stop linear gradient
// across each star's box, a 4-pixel stroke centred on the edge with round joins and,
// in "bench", a drop shadow (blur 4, 6 pixels down-right, 75 % black) under an outer
// glow (the star and its stroke grown by 3 pixels, blur 3.5, orange at 75 %).
import { Canvas } from 'skia-canvas';

const [scene, widthArg, out] = process.argv.slice(2);
const width = Number(widthArg);
if (!['bench', 'simple'].includes(scene) || !(width > 0) || !out) {
  console.error('usage: node skia-stars.mjs bench|simple WIDTH OUT.png');
  process.exit(2);
}
const SIZE = 1024, GRID = 8, CELL = SIZE / GRID, R_OUT = 50, R_IN = R_OUT * 0.382, STROKE = 4;
const k = width / SIZE;

function hsv(h, s, v) {
  h = (((h % 1) + 1) % 1) * 6;
  const i = Math.floor(h) % 6, f = h - Math.floor(h);
  const p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  const rgb = [[v, t, p], [q, v, p], [p, v, t], [p, q, v], [t, p, v], [v, p, q]][i];
  return `rgb(${rgb.map((c) => Math.round(c * 255)).join(',')})`;
}

const canvas = new Canvas(width, width);
const ctx = canvas.getContext('2d');
ctx.fillStyle = '#f4f1ea';
ctx.fillRect(0, 0, width, width);

for (let i = 0; i < GRID * GRID; i++) {
  const row = Math.floor(i / GRID), col = i % GRID;
  const cx = (col + 0.5) * CELL, cy = (row + 0.5) * CELL + 4, rot = (i * 7) % 72;
  const pts = [];
  for (let j = 0; j < 10; j++) {
    const r = j % 2 ? R_IN : R_OUT, a = ((rot - 90 + j * 36) * Math.PI) / 180;
    pts.push([(cx + r * Math.cos(a)) * k, (cy + r * Math.sin(a)) * k]);
  }
  const xs = pts.map((p) => p[0]), ys = pts.map((p) => p[1]);
  const x0 = Math.min(...xs), y0 = Math.min(...ys), bw = Math.max(...xs) - x0, bh = Math.max(...ys) - y0;
  const star = (dx) => {
    ctx.beginPath();
    pts.forEach(([x, y], j) => (j ? ctx.lineTo(x + dx, y) : ctx.moveTo(x + dx, y)));
    ctx.closePath();
  };
  ctx.lineJoin = 'round';
  if (scene === 'bench') {
    // Shadows only: the star is drawn a whole canvas to the left and its shadow
    // offset back into place. The shadow comes first, the glow over it.
    const away = width + 1000 * k;
    const shadowOf = (color, blur, ox, oy, grow) => {
      ctx.save();
      ctx.shadowColor = color;
      ctx.shadowBlur = 2 * blur * k;
      ctx.shadowOffsetX = away + ox * k;
      ctx.shadowOffsetY = oy * k;
      star(-away);
      ctx.fillStyle = '#000';
      ctx.strokeStyle = '#000';
      ctx.fill();
      ctx.lineWidth = (STROKE + 2 * grow) * k;
      ctx.stroke();
      ctx.restore();
    };
    const d = 6 * Math.SQRT1_2;
    shadowOf('rgba(0,0,0,0.75)', 4, d, d, 0);
    shadowOf('rgba(255,122,0,0.75)', 3.5, 0, 0, 3);
  }
  const ang = (((i * 23) % 180) * Math.PI) / 180;
  const gx2 = 0.5 + 0.5 * Math.cos(ang), gy2 = 0.5 + 0.5 * Math.sin(ang);
  // The gradient runs across the star's box between the scene's two fractions of it.
  const g = ctx.createLinearGradient(x0 + (1 - gx2) * bw, y0 + (1 - gy2) * bh, x0 + gx2 * bw, y0 + gy2 * bh);
  const h = i / 64;
  g.addColorStop(0, hsv(h, 0.55, 1.0));
  g.addColorStop(0.5, hsv(h + 0.08, 0.85, 0.9));
  g.addColorStop(1, hsv(h + 0.16, 0.95, 0.55));
  star(0);
  ctx.fillStyle = g;
  ctx.fill();
  ctx.strokeStyle = hsv(h + 0.5, 0.8, 0.35);
  ctx.lineWidth = STROKE * k;
  ctx.stroke();
}
await canvas.saveAs(out, { format: 'png' });
