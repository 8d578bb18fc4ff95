#!/usr/bin/python3
"""Serves the built web edition on this machine only, as any static server could:

    /usr/bin/python3 scripts/serve-web.py SITE_FOLDER [PORT]      (default 8080)

The address is printed once the port is bound, so that whatever reads it can connect at once. A
file with a compressed copy beside it (app.js.gz) is sent compressed to a browser that takes gzip;
`.wasm` goes out as application/wasm, which the browser needs to compile the module as it arrives.
Ctrl+C stops it.
"""
import functools
import http.server
import os
import sys

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".html": "text/html; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".woff2": "font/woff2",
    ".svg": "image/svg+xml",
    ".png": "image/png",
}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    def guess_type(self, path):
        # The example models, of every kind's ending, are plain text.
        if os.sep + "examples" + os.sep in path:
            return "text/plain; charset=utf-8"
        return TYPES.get(os.path.splitext(path)[1].lower(), "application/octet-stream")

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        packed = path + ".gz"
        takes_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
        if not (takes_gzip and os.path.isfile(packed) and os.path.isfile(path)):
            return super().send_head()
        try:
            body = open(packed, "rb")
        except OSError:
            return super().send_head()
        stamp = os.fstat(body.fileno()).st_mtime
        modified = self.date_time_string(int(stamp))
        # A copy the browser holds already is not sent again.
        if self.headers.get("If-Modified-Since") == modified:
            body.close()
            self.send_response(304)
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.send_header("Last-Modified", modified)
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return body

    def end_headers(self):
        # Every file is asked for again; the service worker keeps the copies for offline use.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    site = os.path.abspath(sys.argv[1])
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    if not os.path.isfile(os.path.join(site, "index.html")):
        sys.exit(f"serve-web.py: no built site in {site}")
    handler = functools.partial(SiteHandler, directory=site)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    except OSError as error:
        sys.exit(f"serve-web.py: cannot serve on 127.0.0.1:{port}: {error.strerror}")
    print(f"Orvessa web edition: http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
