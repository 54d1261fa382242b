#!/usr/bin/python3
"""Serves a folder (the web build's site) on 127.0.0.1 with the MIME types the page needs.
Files the site lacks are looked up in EXTRA_FOLDER when one is given (the browser tests'
input scripts). PORT 0 takes a free port; the line on stderr names it.

usage: serve_site.py FOLDER PORT [EXTRA_FOLDER]
"""
import functools
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
    ".json": "application/json",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    extra = None

    def translate_path(self, path):
        found = super().translate_path(path)
        if self.extra and not os.path.exists(found):
            beside = os.path.join(self.extra, os.path.relpath(found, self.directory))
            if os.path.isfile(beside):
                return beside
        return found

    def end_headers(self):
        # The service worker, not the browser's own cache, decides what a visit reuses.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main(folder, port, extra=None):
    Handler.extra = os.path.abspath(extra) if extra else None
    handler = functools.partial(Handler, directory=os.path.abspath(folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", int(port)), handler)
    port = server.server_address[1]
    print(f"serving {folder} on http://127.0.0.1:{port}/", file=sys.stderr, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    main(*sys.argv[1:])
