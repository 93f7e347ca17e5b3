#!/usr/bin/env python3
"""A small OpenAI-compatible chat-completions server on 127.0.0.1, for trying the app by hand.

    scripts/dev-server.py PORT [normal|slow|stall|refuse] [reply.md]

Then set the base URL in the settings to http://127.0.0.1:PORT (any key). "slow" streams four
characters every 10 ms (time to scroll while a reply grows), "stall" stops half-way and never ends
(try the stop button), "refuse" answers 401 with an OpenAI-style error. GET /v1/models lists two models.
"""
import http.server
import json
import sys
import time

PORT = int(sys.argv[1])
MODE = sys.argv[2] if len(sys.argv) > 2 else "normal"
if len(sys.argv) > 3:
    with open(sys.argv[3], encoding="utf-8") as f:
        REPLY = f.read()
else:
    REPLY = ("Here is a function that counts **words**:\n\n```python\ndef count(text):\n"
             "    return len(text.split())\n```\n\n| input | words |\n|---|---|\n| hello world | 2 |\n\n"
             "- It reads the text once.\n- It works for *any* text.\n\n") * 12


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send_json(self, status, value):
        body = json.dumps(value).encode()
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        self.send_json(200, {"object": "list", "data": [{"id": "local-model"}, {"id": "other-model"}]})

    def do_POST(self):
        length = int(self.headers.get("Content-Length", 0))
        request = json.loads(self.rfile.read(length) or b"{}")
        if MODE == "refuse":
            self.send_json(401, {"error": {"message": "Incorrect API key provided."}})
            return
        if not request.get("stream"):
            self.send_json(200, {"choices": [{"message": {"role": "assistant", "content": REPLY},
                                              "finish_reason": "stop"}]})
            return
        self.send_response(200)
        self.send_header("Content-Type", "text/event-stream")
        self.send_header("Transfer-Encoding", "chunked")
        self.end_headers()

        def chunk(data):
            self.wfile.write(b"%x\r\n%s\r\n" % (len(data), data))
            self.wfile.flush()

        for i in range(0, len(REPLY), 4):
            event = {"choices": [{"delta": {"content": REPLY[i:i + 4]}, "finish_reason": None}]}
            chunk(b"data: " + json.dumps(event).encode() + b"\n\n")
            if MODE in ("slow", "stall"):
                time.sleep(0.01)
            if MODE == "stall" and i > len(REPLY) // 2:
                time.sleep(3600)
        chunk(b'data: {"choices":[{"delta":{},"finish_reason":"stop"}]}\n\n')
        chunk(b"data: [DONE]\n\n")
        chunk(b"")


http.server.ThreadingHTTPServer(("127.0.0.1", PORT), Handler).serve_forever()
