namespace korva {}
