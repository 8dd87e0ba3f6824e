#!/usr/bin/perl
# Macht aus "tmux capture-pane -p -e" (Text mit SGR-Folgen) den Bildschirm als Text und
# darunter seine Attribute, eine Zeile je Bildschirmzeile, ein Zeichen je Zelle:
#   .  normal   r  invers   b  fett   R  invers und fett   d  matt   D  invers und matt
# Leerraum am Zeilenende und normale Zellen am Ende der Attributzeilen fallen weg.
use strict;
use warnings;
binmode(STDIN, ':encoding(UTF-8)');
binmode(STDOUT, ':encoding(UTF-8)');

my (@text, @maske);
my ($fett, $invers, $matt) = (0, 0, 0);
while (my $zeile = <STDIN>) {
  chomp $zeile;
  my ($t, $m) = ('', '');
  while (length $zeile) {
    if ($zeile =~ s/^\e\[([0-9;]*)m//) {
      my @p = split /;/, ($1 eq '' ? '0' : $1);
      for my $p (@p) {
        if ($p == 0) { ($fett, $invers, $matt) = (0, 0, 0); }
        elsif ($p == 1) { $fett = 1; }
        elsif ($p == 2) { $matt = 1; }
        elsif ($p == 7) { $invers = 1; }
        elsif ($p == 22) { ($fett, $matt) = (0, 0); }
        elsif ($p == 27) { $invers = 0; }
      }
    } elsif ($zeile =~ s/^\e[^a-zA-Z]*[a-zA-Z]//) {
      # andere Steuerfolgen: ohne Bedeutung fuer die Zellen
    } else {
      my $c = substr($zeile, 0, 1, '');
      $t .= $c;
      $m .= $matt ? ($invers ? 'D' : 'd') : $invers ? ($fett ? 'R' : 'r') : ($fett ? 'b' : '.');
    }
  }
  $t =~ s/\s+$//;
  $m =~ s/\.+$//;
  push @text, $t;
  push @maske, $m;
}
print "$_\n" for @text;
print "--- Attribute ---\n";
print "$_\n" for @maske;
