"""The app's interface images, drawn as SVG and rendered into assets/images."""
