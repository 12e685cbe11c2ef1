"""What surrounds the cooking: rooms, hands, buttons, pop-ups and the title screen."""
