"""Checks the art build, and the pictures and sounds it left in the folder BUILT_CONTENT."""

import os
import struct
import tempfile
import unittest
import wave
from pathlib import Path
from xml.etree import ElementTree

from art import crests
from art.pipeline import Step, run

BUILT = Path(os.environ["BUILT_CONTENT"])
LOOPS = ("ambience", "music_instrumental", "music_vocal")
DRAWN_BY_QT = set("svg defs g use path rect circle ellipse line polygon polyline".split())
DRAWN_BY_QT |= {"linearGradient", "radialGradient", "stop", "title"}


class PipelineTest(unittest.TestCase):
    def setUp(self):
        self.out = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source = self.out / "source"
        self.source.write_text("red")
        self.runs = 0

    def build(self, *names):
        def make(*wanted):
            self.runs += 1
            return [(name, self.source.read_text()) for name in wanted]

        run([Step("step", [self.source], make, names)], self.out)

    def test_a_step_runs_again_only_for_a_changed_source_or_a_lost_file(self):
        self.build("a")
        self.build("a")
        self.assertEqual(self.runs, 1)
        self.source.write_text("blue")
        self.build("a")
        self.assertEqual((self.out / "a").read_text(), "blue")
        (self.out / "a").unlink()
        self.build("a")
        self.assertTrue((self.out / "a").exists())

    def test_only_its_own_stale_files_are_removed(self):
        self.build("a", "b")
        self.build("b")
        present = [(self.out / name).exists() for name in ("a", "b", "source")]
        self.assertEqual(present, [False, True, True])

    def test_a_key_cannot_leave_the_output_folder(self):
        self.assertRaises(ValueError, self.build, "crests/../../a")


class ArtTest(unittest.TestCase):
    def test_clubs_in_the_same_colours_get_different_crests(self):
        clubs = {f"Club {number}": ["#D8232F", "#F5F7FA"] for number in range(400)}
        pictures = [picture for _, picture in crests.build(clubs)]
        self.assertEqual(len(set(pictures)), len(pictures))

    def test_pictures_use_only_what_qt_draws(self):
        files = list(BUILT.glob("pictures/**/*.svg"))
        self.assertTrue(files)
        for file in files:
            for element in ElementTree.parse(file).iter():
                tag = element.tag.rpartition("}")[2]
                self.assertIn(tag, DRAWN_BY_QT, file)
                if tag == "radialGradient":
                    self.assertIn("r", element.attrib, file)

    def test_sounds_are_audible_and_neither_clip_nor_click(self):
        files = list(BUILT.glob("sounds/*.wav"))
        self.assertLess(set(LOOPS), {file.stem for file in files})
        for file in files:
            with self.subTest(file.stem), wave.open(str(file)) as sound:
                count = sound.getnframes()
                samples = struct.unpack(f"<{count}h", sound.readframes(count))
                self.assertTrue(8000 < max(map(abs, samples)) < 30000)
                if file.stem in LOOPS:
                    ending = samples[-500:]
                    usual_step = max(abs(a - b) for a, b in zip(ending, ending[1:]))
                    self.assertLessEqual(abs(samples[0] - samples[-1]), usual_step)
                else:
                    self.assertLess(max(abs(samples[0]), abs(samples[-1])), 100)


if __name__ == "__main__":
    unittest.main()
