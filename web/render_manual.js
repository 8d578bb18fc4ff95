// Writes the user manual (docs/manual: its chapters in the order of index.txt, in Markdown) as
// HTML pages for the web page's 使用手册, at build time, with Debian's markdown-it:
//   NODE_PATH=/usr/share/nodejs node render_manual.js MANUAL_FOLDER SITE_FOLDER
// Each chapter becomes manual/<name>.html, a fragment the page shows; manual/index.json lists them
// with their titles. A picture the manual shows is copied beside the page under docs/, where the
// chapters' relative paths (../main-window.png) lead from the manual's folder; a link to another
// chapter opens that chapter in the page.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const MarkdownIt = require('markdown-it');

const [manual, site] = process.argv.slice(2);
if (!manual || !site) {
  console.error('usage: render_manual.js MANUAL_FOLDER SITE_FOLDER');
  process.exit(2);
}
const docs = path.dirname(path.resolve(manual));
const out = path.join(site, 'manual');
fs.mkdirSync(out, { recursive: true });

// The manual is the project's own text; HTML written inside it is shown as text all the same.
const md = new MarkdownIt({ html: false, linkify: false, typographer: false });
const isExternal = (href) => /^[a-z]+:/i.test(href) || href.startsWith('#');

function rewrite(tokens, chapterFolder, pictures) {
  for (const token of tokens) {
    if (token.children) rewrite(token.children, chapterFolder, pictures);
    if (token.type === 'image') {
      const src = token.attrGet('src');
      if (isExternal(src)) continue;
      const file = path.resolve(chapterFolder, src);
      const shown = path.relative(docs, file).split(path.sep).join('/');
      if (shown.startsWith('..') || !fs.existsSync(file)) throw new Error(`${src}: no such picture under docs/`);
      pictures.add(shown);
      token.attrSet('src', `docs/${shown}`);
      token.attrSet('loading', 'lazy');
    } else if (token.type === 'link_open') {
      const href = token.attrGet('href');
      if (isExternal(href)) {
        if (!href.startsWith('#')) {
          token.attrSet('target', '_blank');
          token.attrSet('rel', 'noopener');
        }
        continue;
      }
      const [file, anchor] = href.split('#');
      if (file.endsWith('.md')) {
        token.attrSet('href', `#`);
        token.attrSet('data-chapter', path.basename(file, '.md'));
        if (anchor) token.attrSet('data-anchor', anchor);
      }
    }
  }
}

const chapters = fs.readFileSync(path.join(manual, 'index.txt'), 'utf8').split(/\r?\n/).map((l) => l.trim()).filter(Boolean);
const listed = [];
const pictures = new Set();
for (const name of chapters) {
  const file = path.join(manual, name);
  // The list may name a chapter that is still being written.
  if (!fs.existsSync(file)) continue;
  const text = fs.readFileSync(file, 'utf8');
  const tokens = md.parse(text, {});
  rewrite(tokens, path.dirname(path.resolve(file)), pictures);
  const heading = tokens.findIndex((t) => t.type === 'heading_open');
  const title = heading >= 0 ? tokens[heading + 1].content : path.basename(name, '.md');
  const page = `${path.basename(name, '.md')}.html`;
  fs.writeFileSync(path.join(out, page), md.renderer.render(tokens, md.options, {}));
  listed.push({ chapter: path.basename(name, '.md'), page, title });
}
fs.writeFileSync(path.join(out, 'index.json'), JSON.stringify(listed));
for (const picture of pictures) {
  const target = path.join(site, 'docs', picture);
  fs.mkdirSync(path.dirname(target), { recursive: true });
  fs.copyFileSync(path.join(docs, picture), target);
}
