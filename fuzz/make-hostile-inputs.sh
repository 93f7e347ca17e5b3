#!/usr/bin/env bash
# Writes large hostile Markdown inputs into the given folder (for one-off runs of fuzz_markdown).
set -euo pipefail
out=${1:?usage: make-hostile-inputs.sh <dir>}
mkdir -p "$out"
python3 - "$out" <<'PY'
import os, sys
out = sys.argv[1]
def w(name, data):
    with open(os.path.join(out, name), 'wb') as f:
        f.write(data)
w('long-line.md', b'a' * (1 << 20))
w('long-line-code.md', b'`' + b'x' * (1 << 20))
w('nested-quotes.md', b'>' * 20000 + b' deep\n')
w('nested-lists.md', b''.join(b'  ' * i + b'- item\n' for i in range(3000)))
w('nested-emphasis.md', b'*' * 50000 + b'x' + b'*' * 50000)
w('brackets.md', b'[' * 50000 + b'x' + b']' * 50000)
w('unterminated-fence.md', b'```python\n' + b'def f():\n\treturn "x\n' * 5000)
w('nul.md', b'a\x00b\n```\x00c\n\x00\x00')
w('invalid-utf8.md', b'\xff\xfe\xc3(\xa0\xa1```\xe2\x28\xa1\n\xf0\x28\x8c\x28')
w('table-wide.md', b'|' + b'a|' * 5000 + b'\n|' + b'-|' * 5000 + b'\n' + (b'|' + b'1|' * 5000 + b'\n') * 20)
w('many-footnotes.md', b''.join(b'x[^%d]\n' % i for i in range(2000)) + b''.join(b'[^%d]: n\n' % i for i in range(2000)))
PY
