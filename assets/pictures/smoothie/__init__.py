"""The six smoothies: their ingredients, the blender, the glass and the choosers' cards."""
