"""The props that several recipes share."""
