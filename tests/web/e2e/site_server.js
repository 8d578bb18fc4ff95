// The built site served by scripts/serve-web.py, as scripts/start-web.sh serves it, on a free
// loopback port: the end-to-end tests go through the same server (its file types, its compressed
// copies) as a user.
'use strict';
const { spawn } = require('node:child_process');
const path = require('node:path');

const SERVER = path.join(__dirname, '../../../scripts/serve-web.py');

function serve(root) {
  const server = spawn('/usr/bin/python3', [SERVER, root, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let printed = '';
    server.stdout.on('data', (data) => {
      printed += data;
      const address = /http:\/\/127\.0\.0\.1:\d+\//.exec(printed);
      if (address) resolve({ url: address[0], close: () => server.kill() });
    });
    server.on('exit', (code) => reject(new Error(`serve-web.py ended (${code}) before it printed its address`)));
  });
}

module.exports = { serve };
