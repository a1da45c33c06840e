"""The two pieces. Each part is performed alone and levelled; the ending's echo is folded onto the start."""

import numpy as np

from .mastering import levelled
from .score import Player, parse
from .signals import RATE, gong, mix, reverb

# Open voicings, bass first, by the degree of their root. Only the bass ever leaves the five-note scale.
CHORDS = {
    "1": (0, 7, 12, 14, 16, 19),
    "2": (2, 9, 14, 16, 21, 26),
    "4": (-7, 0, 7, 9, 12, 16),
    "5": (-5, 2, 7, 9, 14, 19),
    "6": (-3, 4, 9, 12, 16, 21),
}


def _bars(at, roots):
    return [(at + 4 * bar, CHORDS[root]) for bar, root in enumerate(roots)]


def _loop(tempo, beats, parts, echo, extra=()):
    """`parts` are (player, level in dB, pan from -1 to 1); `extra` are ready layers as for mix()."""
    takes = [(0, 1, levelled(player.perform(tempo) * (1 - pan, 1 + pan), level, True)) for player, level, pan in parts]
    whole, length = reverb(mix(*takes, *extra), *echo), round(beats * 60 / tempo * RATE)
    return np.pad(whole, ((0, -len(whole) % length), (0, 0))).reshape(-1, length, 2).sum(axis=0)


WILLOW = (
    "3:1 5:.5 6:.5 1':1.5 6:.5 | ^5:1.5 3:.5 5:2 | 6:1 1':.5 2':.5 ^3':1 2':.5 1':.5 | ^2':3 0:1 |"
    "3':1 2':.5 1':.5 ^6:1.5 1':.5 | 5:1 6:.5 5:.5 ^3:1.5 5:.5 | 2:1 3:.5 5:.5 6:.5 5:.5 3:.5 2:.5 | ^1:3 0:1"
)
WILLOW_ANSWER = "0:4 | 0:2 1':.5 2':.5 3':1 | 1':2 6:2 | 5:1 6:.5 1':.5 ^2':2 | 1':3 6:1 | 1':2 5:2 | 6:2 5:2 | ^3:3"
FAR_FROM_HOME = (
    "6,:1.5 1:.5 2:1 3:1 | 5:.5 6:.5 ^3:3 | 2:1.5 3:.5 5:1 3:.5 2:.5 | 1:.5 2:.5 ^6,:3 |"
    "6:1.5 5:.5 6:1 1':1 | ^2':1.5 1':.5 6:1 5:1 | 3:1 5:.5 6:.5 1':1 6:.5 3:.5 | ^5:3.5"
)
RIPPLES = "1':1 6:.5 5:.5 ^3:2 | 0:.5 5:.5 6:.5 1':.5 ^6:2 | 5:1 3:.5 2:.5 ^1:1 6,:1 | 2:.5 3:.5 ^2:2"


def menu():
    """Willows by the Camp, in D: zither ripples, the flute's song, a homesick fiddle, the song again in full."""
    prelude, song, middle, reprise, end = 0, 16, 48, 80, 112
    harp, zither, flute = Player("harp", 50), Player("zither", 62), Player("flute", 62)
    fiddle, strings, dulcimer, block = (
        Player("fiddle", 62),
        Player("slow_strings", 50),
        Player("dulcimer", 62),
        Player("block"),
    )

    sections = [
        (prelude, "1645", (0, 1, 2, None, 4, None, 2, None), 62),
        (song, "11654121", (0, 1, 2, 3, 4, None, 2, 1), 70),
        (middle, "61564265", (0, 2, 1, 3, 2, 4, 3, 2), 72),
        (reprise, "11654121", (0, 1, 2, 4, 5, 4, 3, 2), 80),
    ]
    for at, roots, figure, force in sections:
        for beat, chord in _bars(at, roots):
            for eighth, voice in enumerate(figure):
                if voice is not None:
                    harp.note(beat + eighth / 2, 1.0 if eighth else 3.9, chord[voice], force + 12 * (eighth == 0))
            for step in chord[:3] + chord[4:5] if at >= middle else ():
                strings.note(beat, 4, step, force - 14)

    zither.tune(prelude, RIPPLES, 84).glissando(song - 1, 1, -5, 16)
    flute.sing(song, WILLOW, 84)
    zither.tune(song + 14, "5:.5 3:.5 2:.5 5,:.5", 70).glissando(middle - 1.5, 1.5, 21, -3)
    fiddle.sing(middle, FAR_FROM_HOME, 82)
    dulcimer.tune(middle + 6, "6:.5 5:.5 3:1 | 0:6 3:.5 5:.5 6:1", 70).tremolo(middle + 16, "1':4 6:4 3':4 2':3", 66)
    zither.glissando(reprise - 1, 1, -5, 21, 84).tremolo(reprise, WILLOW, 94)
    flute.sing(reprise, WILLOW_ANSWER, 72)
    fiddle.sing(reprise + 16, "6,:4 1:4 2:4 1:3", 66)
    for bar in range(reprise, end - 4, 4):
        block.beat(bar, ".... x... ..o. x...", 67, 70)

    parts = [
        (harp, -25, -0.25),
        (zither, -22, 0.25),
        (flute, -21, -0.05),
        (fiddle, -22.5, 0.1),
        (strings, -31, 0),
        (dulcimer, -30, -0.4),
        (block, -40, 0.4),
    ]
    return _loop(78, end, parts, (2.6, 0.42))


BANNERS = (
    "6,:1.5 6,:.5 1:1 2:1 | 3:1.5 5:.5 3:2 | 2:1 3:.5 2:.5 1:1 5,:1 | 6,:3 0:1 |"
    "6,:1.5 1:.5 2:1 3:1 | 5:1.5 6:.5 5:1 3:1 | 2:.5 3:.5 5:1 3:.5 2:.5 1:1 | 6,:3 0:1"
)
SKIRMISH = (
    "6:.5 6:.25 5:.25 3:.5 5:.5 6:.5 1':.5 6:1 | 5:.5 5:.25 3:.25 2:.5 3:.5 5:.5 6:.5 3:1 |"
    "2:.5 2:.25 3:.25 5:.5 3:.5 2:.5 1:.5 6,:.5 1:.5 | 2:.5 3:.5 2:3 |"
    "6:.5 6:.25 5:.25 3:.5 5:.5 6:.5 1':.5 2':1 | 3':.5 2':.25 1':.25 6:.5 1':.5 5:.5 6:.5 3:1 |"
    "2:.5 3:.5 5:.5 6:.5 1':.5 6:.5 5:.5 1':.5 | 6:4"
)
HIGH_GROUND = "1':3 6:1 | 5:2 6:1 1':1 | 2':3 1':.5 2':.5 | ^3':4 | 2':1.5 3':.5 2':1 1':1 | 6:2 5:1 3:1 | 5:2 6:1 5:.5 1':.5 | ^6:4"
MARCH, FILL = "X..x ..x. X.x. x...", "X.xx X.xx Xoxo XxXX"
CHINA_CYMBAL, RIM = 52, 37


def battle():
    """Banners over the Pass, in D minor: drums, horn call, skirmish for lute, drum duel, the call in full, hymn."""
    call, skirmish, duel, charge, hymn, end = 16, 48, 80, 96, 128, 160
    tempo = 132
    drum, small_drum, kit = Player("war_drum"), Player("war_drum"), Player("kit")
    low_strings, strings, horn, trombone = (
        Player("strings", 41),
        Player("strings", 65),
        Player("horn", 65),
        Player("trombone", 41),
    )
    lute, zither, flute, shawm = Player("lute", 65), Player("zither", 65), Player("flute", 77), Player("shawm", 77)

    sections = [
        (0, "6666", 84),
        (call, "66564156", 94),
        (skirmish, "61256156", 84),
        (charge, "66564156", 108),
        (hymn, "41562656", 100),
    ]
    for at, roots, force in sections:
        for bar, (beat, chord) in enumerate(_bars(at, roots)):
            drum.beat(beat, FILL if bar % 4 == 3 else MARCH, 52, force + 14)
            small_drum.beat(beat, "..oo x.o. ..oo x.oo", 70, force)
            for offset, beats, _, _ in parse("1:.5 1:.25 1:.25 " * 4):
                for step in chord[0], chord[0] + 12:
                    low_strings.note(beat + offset, beats * 0.8, step, force - 14 * (offset % 1 > 0))
            if at >= charge:
                trombone.note(beat, 1.4, chord[2], force).note(beat + 1.5, 2.2, chord[2], force - 10)
            if at in (call, charge, hymn):
                for eighth, voice in enumerate((2, 4, 3, 4, 2, 4, 5, 4)):
                    zither.note(beat + eighth / 2, 0.5, chord[voice] - 12, force - 12)
            if at in (skirmish, charge):
                kit.beat(beat, "..x. ..x. ..x. .ox.", RIM, 80)

    horn.sing(call, BANNERS, 98).sing(charge, BANNERS, 112).sing(hymn, HIGH_GROUND, 100, -1)
    lute.tremolo(skirmish, SKIRMISH, 104, stroke=0.25)
    flute.sing(skirmish + 16, "|".join(SKIRMISH.split("|")[4:]), 92).sing(hymn, HIGH_GROUND, 96)
    shawm.sing(charge, BANNERS, 96)
    strings.sing(charge + 16, "|".join(BANNERS.split("|")[4:]), 96, 1).sing(hymn, HIGH_GROUND, 104)
    drum.beat(duel, "X..X ..X. X... .... X..X ..X. XxX. .... X... X... X.X. X.X. oooo xxxx xxXX XXXX", 52, 122)
    small_drum.beat(duel, ".... .... ..xx Xxx. .... .... ...x XxXx ..xx ..xx .x.x .x.x oooo xxxx xxXX XXXX", 70, 112)
    for at in call, skirmish, charge, hymn:
        zither.glissando(at - 1, 1, -8, 21, 100)
    for at in call, charge, charge + 16, hymn, hymn + 16:
        kit.note(at, 4, CHINA_CYMBAL, 84)

    parts = [
        (drum, -22, 0),
        (small_drum, -29, 0.3),
        (kit, -33, -0.3),
        (low_strings, -26, -0.15),
        (strings, -24, -0.25),
        (horn, -21.5, 0.15),
        (trombone, -29, 0.3),
        (lute, -22, 0.2),
        (zither, -29, -0.4),
        (flute, -25, -0.1),
        (shawm, -26, 0.1),
    ]
    gongs = [(at * 60 / tempo + 0.01, 0.16, gong(4.5, 73.4)) for at in (0, duel, charge)]
    return _loop(tempo, end, parts, (1.8, 0.28), gongs)
