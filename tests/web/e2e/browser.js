// The system's Chromium, headless, driven by playwright-core; no browser is downloaded.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');

const CHROMIUM = process.env.ORVESSA_CHROMIUM || '/usr/bin/chromium';

function flags() {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync',
    // Headless Chromium takes a swipe past a page's edge as the browser's back gesture, whatever
    // the page's overscroll-behavior says; a phone's browser leaves that gesture to the screen's edge.
    '--disable-features=OverscrollHistoryNavigation'];
  // Chromium refuses to start its sandbox as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

// A browser with a fresh profile of its own; `options` are the context's (viewport, touch).
async function launch(options = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'orvessa-chromium-'));
  // launchPersistentContext is how a fresh --user-data-dir is handed over.
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM, headless: true, args: flags(), acceptDownloads: true, ...options,
  });
  return {
    context,
    async close() {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A browser whose own processes can be asked for (a tab's memory).
async function launchBrowser() {
  return chromium.launch({ executablePath: CHROMIUM, headless: true, args: flags() });
}

module.exports = { launch, launchBrowser };
