"""The poses and equipment of the exercises, one module for each file of the catalogue."""
