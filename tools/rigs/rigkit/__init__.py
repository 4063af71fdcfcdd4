"""Rig generator toolkit: SVG art, skeleton building, motion compiling, rig families."""
