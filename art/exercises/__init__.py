"""The exercise pictures: one jointed figure and its equipment, drawn into assets/exercises."""
