"""The vegetable soup: its ingredients, the pan as it fills, the tools, and the girl who eats it."""
