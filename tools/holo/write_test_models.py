"""Writes five tiny TensorFlow Lite models with the shapes of the eye tracker's real ones.

Their weights are set by hand. They find a drawn face whose left pupil is pure blue and whose right pupil is pure green,
by the centre of each colour; they find no real face.
"""
import json
import math
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

CODES = {"add": 0, "concatenate": 2, "dense": 9, "multiply": 18, "relu": 19, "reshape": 22, "divide": 42}
FLOAT, INT = 0, 2
BLUE, GREEN = [-1, -1, 1], [-1, 1, -1]


class Graph:
    """Tensors are passed by their index."""

    def __init__(self, side):
        self.side = side
        self.tensors, self.operators, self.buffers = [], [], [{}]
        self.inputs = [self.tensor([1, side, side, 3])]

    def tensor(self, shape, kind=FLOAT, buffer=0):
        self.tensors.append({"shape": shape, "type": kind, "buffer": buffer, "name": f"t{len(self.tensors)}"})
        return len(self.tensors) - 1

    def constant(self, shape, values, kind=FLOAT):
        self.buffers.append({"data": list(struct.pack(f"<{len(values)}{'i' if kind == INT else 'f'}", *values))})
        return self.tensor(shape, kind, len(self.buffers) - 1)

    def apply(self, name, inputs, shape):
        result = self.tensor(shape)
        self.operators.append({"code_index": list(CODES).index(name), "inputs": inputs, "outputs": [result]})
        return result

    def reshape(self, tensor, shape):
        return self.apply("reshape", [tensor, self.constant([len(shape)], shape, INT)], shape)

    def dense(self, tensor, rows, bias=None):
        """Weighs each run of len(row) values by every row."""
        runs = math.prod(self.tensors[tensor]["shape"]) // len(rows[0])
        weights = self.constant([len(rows), len(rows[0])], [weight for row in rows for weight in row])
        return self.apply("dense", [tensor, weights, self.constant([len(rows)], bias or [0] * len(rows))], [runs, len(rows)])

    def spot(self, *colours):
        """The area and the centre (x, y from the top left) of what has those colours, all in pixels."""
        side = self.side
        shares = self.apply("relu", [self.dense(self.inputs[0], colours)], [side * side, len(colours)])
        mask = self.dense(shares, [[1] * len(colours)])
        ones, places = [1] * side, [index + 0.5 for index in range(side)]
        by_row = self.dense(mask, [ones, places])  # for each row: its area, and its moment in x
        area = self.dense(by_row, [[1, 0] * side], [1e-6])
        moments = self.dense(by_row, [[0, 1] * side, [weight for y in places for weight in (y, 0)]])
        return area, self.apply("divide", [moments, area], [1, 2])

    def pupils(self):
        """A number that is large only when both are there, and (left x, left y, right x, right y)."""
        (left_area, left), (right_area, right) = self.spot(BLUE), self.spot(GREEN)
        return self.apply("multiply", [left_area, right_area], [1, 1]), self.apply("concatenate", [left, right], [2, 2])

    def write(self, file, outputs):
        graph = {"tensors": self.tensors, "inputs": self.inputs, "outputs": outputs, "operators": self.operators}
        model = {"version": 3, "codes": [{"code": code} for code in CODES.values()], "subgraphs": [graph], "buffers": self.buffers}
        with tempfile.TemporaryDirectory() as folder:
            source = Path(folder, file.stem + ".json")
            source.write_text(json.dumps(model))
            subprocess.run(["flatc", "--binary", "-o", file.parent, Path(__file__).with_name("model.fbs"), source], check=True)


def on_face(along, across=0):
    """The rows for x and y of a point, in eye distances from the left pupil: towards the right one, and across."""
    return [[1 - along, across, along, -across], [-across, 1 - along, across, along]]


def circle(count):
    return [(math.cos(math.tau * index / count), math.sin(math.tau * index / count)) for index in range(count)]


def write_detector(file):
    graph = Graph(128)
    seen, pupils = graph.pupils()
    size = [-2.2, 0, 2.2, 0]
    rows = on_face(0.5) + [size, size] + on_face(0) + on_face(1) + on_face(0.5) * 4
    first_anchor = -4  # places count from the anchor's centre, and only the first anchor ever scores
    box = graph.dense(pupils, rows, [first_anchor] * 2 + [0, 0] + [first_anchor] * 12)
    boxes = graph.apply("add", [box, graph.constant([1, 896, 1], [0] * 896)], [1, 896, 16])
    graph.write(file, [boxes, graph.reshape(graph.dense(seen, [[1]] + [[0]] * 895, [-5] * 896), [1, 896, 1])])


def write_mesh(file):
    graph = Graph(192)
    seen, pupils = graph.pupils()
    points = [(0.5 + 1.1 * x, 1.1 * y) for x, y in circle(468)]
    for index, along in {33: -0.2, 133: 0.2, 362: 0.8, 263: 1.2}.items():
        points[index] = (along, 0)
    graph.write(file, [graph.dense(pupils, [row for point in points for row in on_face(*point) + [[0] * 4]]), seen])


def write_iris(file):
    graph = Graph(64)
    _, centre = graph.spot(BLUE, GREEN)

    def around(offsets):
        return graph.dense(centre, [[1, 0], [0, 1], [0, 0]] * len(offsets), [v for x, y in offsets for v in (x, y, 0)])

    graph.write(file, [around([(16 * x, 11 * y) for x, y in circle(71)]), around([(0, 0)] + [(7 * x, 7 * y) for x, y in circle(4)])])


def write_anchor(file):
    graph = Graph(32)
    area, _ = graph.spot(BLUE, GREEN)
    graph.write(file, [graph.reshape(graph.dense(area, [[0.1]] * 16), [1, 4, 4, 1])])


def write_offsets(file):
    graph = Graph(32)
    graph.inputs.append(graph.tensor([1, 4, 4, 2]))
    _, centre = graph.spot(BLUE, GREEN)
    cells = [-place for row in range(1, 5) for column in range(1, 5) for place in (column, row)]
    offsets = graph.reshape(graph.dense(centre, [[5 / 32, 0], [0, 5 / 32]] * 16, cells), [1, 4, 4, 2])
    graph.write(file, [graph.apply("multiply", [offsets, graph.inputs[1]], [1, 4, 4, 2])])


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    write_detector(folder / "face_detection_back.tflite")
    write_mesh(folder / "face_landmark.tflite")
    write_iris(folder / "iris_landmark.tflite")
    write_anchor(folder / "anchor.tflite")
    write_offsets(folder / "reg.tflite")


if __name__ == "__main__":
    main(Path(sys.argv[1]))
