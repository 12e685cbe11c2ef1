"""The fruit bowl: ten fruits from whole to cut, the bowls they go into, and the served dish."""
