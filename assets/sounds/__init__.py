"""The voices, the effects and the music."""


def jobs():
    return []
