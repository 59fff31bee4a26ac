"""A client of the protocol in docs/driver.md."""

import json
import subprocess


class Drive:
    def __init__(self, program, *arguments, log=None):
        self.process = subprocess.Popen([program, *arguments], encoding="utf-8",
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log)
        assert json.loads(self.process.stdout.readline()) == {"ready": True}

    def __enter__(self):
        return self

    def __exit__(self, *error):
        self.process.communicate()
        assert self.process.returncode == 0

    def send(self, line):
        print(line, file=self.process.stdin, flush=True)
        return json.loads(self.process.stdout.readline())

    def __call__(self, command, **fields):
        answer = self.send(json.dumps({"do": command, **fields}))
        assert "error" not in answer, answer
        return answer

    def texts(self):
        return [shown["text"] for shown in self("texts")["texts"]]

    def middle_of(self, name):
        control = next(control for control in self("controls")["controls"] if control["path"].endswith(name))
        return {"x": control["x"] + control["w"] / 2, "y": control["y"] + control["h"] / 2}
