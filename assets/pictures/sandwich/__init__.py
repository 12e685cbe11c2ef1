"""The pictures of the sandwich."""
