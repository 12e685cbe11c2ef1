"""The game's colours. A pair is the light and the dark tone of one gradient."""

INK = "#5a3424"
WHITE = "#ffffff"
CREAM = "#fff8ee"

WALL = ("#c9f1ea", "#9fe0d8")
WOOD = ("#f6c88a", "#e5a45f")
SKY = ("#8fd6ff", "#e2f6ff")
CHINA = ("#ffffff", "#dfe9f2")
STEEL = ("#f7fbff", "#aebfce")
BLUE = ("#6fc7f5", "#2f8fd6")
PINK = ("#ff9ab8", "#f0507f")
RED = ("#ff7a66", "#e03535")
ORANGE = ("#ffc54d", "#ff9420")
SUN = ("#ffd95e", "#ff9f2e")
YOLK = ("#ffe066", "#ffb01f")
GREEN = ("#9be35a", "#47b02f")
LEAF = ("#a4e05a", "#56ad35")
PURPLE = ("#c9a0f5", "#8a55d6")
