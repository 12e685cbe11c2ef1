"""What the pictures share: SVG shapes, the palette, crockery and ingredients."""
