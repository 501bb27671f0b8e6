# DivertW10_Apologise zorbo_w10_clawshop family_w10_beno
# Vote3100153 dad_w10_vote

// Week 10, 10-16 October 2021: Double Ten, the last sad week. Fireworks over Anping on Sunday, a
// typhoon brushing past on Monday and Tuesday, and on Wednesday Zorbo's exam results come out
// while Pim is at the clinic; Pim answers the group hours later without reading, and the fight
// that follows is made up at the claw shop at 2 a.m. or ends with Zorbo leaving the council. Then
// dinner with the family, or alone, and Ama's first picture made by herself.
// The week is one flow, a room at a time, so the claw-shop night lands in Zorbo's room only once
// the fight there is over, and nothing waits in a room a side flow visits.
INCLUDE globals.ink

VAR Week = 10
VAR Threads = 0
VAR TodoWeek10_F1 = false
VAR TodoWeek10_F2 = false
VAR TodoWeek10_F3 = false
VAR TodoWeek10_Tavo = false
VAR TodoWeek10_Wemble = false
VAR TodoWeek10_Rell = false
VAR TodoWeek10_Dask = false
VAR TodoWeek10_Mib = false
VAR TodoWeek10_Zorbo = false
VAR DivertW10_Apologise = false
// Where Pim watched the fireworks: 1 in Anping with the family, 2 on the roof with Ama, 3 not at all.
VAR Fireworks = 0
VAR MomAtClinic = false
// What Pim said about the exam on Sunday: 1 promised to come at 10:01, 2 Rell's line, 3 asked.
VAR ExamWord = 0
// After the fight that isn't made up: Pim sent one more word.
VAR SentZorbo = false

-> family_w10

// Each friend the player made time for last week is a little closer; the family dinner counts for
// the family and the clinic visit for looking after yourself.
=== function apply_week_start()
{ TodoWeek10_F1:
    ~ FamilyBond += 1
}
{ TodoWeek10_F2:
    ~ SelfCare += 1
}
{ TodoWeek10_Tavo:
    ~ Aff_Tavo += 1
}
{ TodoWeek10_Wemble:
    ~ Aff_Wemble += 1
}
{ TodoWeek10_Rell:
    ~ Aff_Rell += 1
}
{ TodoWeek10_Dask:
    ~ Aff_Dask += 1
}
{ TodoWeek10_Mib:
    ~ Aff_Mib += 1
}
{ TodoWeek10_Zorbo:
    ~ Aff_Zorbo += 1
}

// ---- Family, Sunday: Double Ten, fireworks over Anping, and who goes with Pim to the clinic
=== family_w10 ===
~ apply_week_start()
Happy double tin day every buddy 🙏🌹 The stall is closed for the national holly day period. Ama says the douhua doesn't know it's a holiday so we make it anyway #Text #41001001 #51001001 #2001008 #None #None #None #2002001
Driving all day. Fireworks in Anping at 7. The whole city will want a taxi. #Text #41001002 #51001002 #2001009 #None #None #None #2002001
fireworks tonight and my whole class is going. i'm staying home to study #Text #41001003 #51001003 #2001011 #None #None #None #2002001
(i'm going) #Text #41001004 #51001004 #2001011 #None #None #None #2002001
When Ama was young, the whole lane watched the parade on one television. Twelve people, one fan. #Text #41001005 #51001005 #2001010 #None #None #None #2002001
{ TodoWeek10_F1:
    Pim put family dinner on the plan!! So tonight seven dishes before the fireworks. Mom wrote the carbs on a paper next to each one like the hospital lady 🙏🌹 #Text #41001006 #51001006 #2001008 #None #None #None #2002001
    The paper says the fish is zero. Ama says the fish is love. Both are correct. #Text #41001007 #51001007 #2001010 #None #None #None #2002001
}
{ TodoWeek10_F3:
    Evening walk this week, after the rain. Ama walks slow. Now you walk slow too. Same speed, finally. #Text #41001008 #51001008 #2001010 #None #None #None #2002001
}
Who comes to Anping with Mom?? Mom wants one family foto with the fire works behind #Text #41001009 #51001009 #2001008 #None #None #None #2002001
* i'm coming. i'll bring juice for six, it's my whole personality now #Text #41001101 #51001101 #2001001 #None #None #None #2002001
    ~ Fireworks = 1
    Mom carries the juice. Mom has a big bag now 🙏 #Text #41001010 #51001010 #2001008 #None #None #None #2002001
    she has a BAG bag. there's a carb book in it. and a second carb book #Text #41001011 #51001011 #2001011 #None #None #None #2002001
* too many people. i'll watch from the roof #Text #41001102 #51001102 #2001001 #None #None #None #2002001
    ~ Fireworks = 2
    Ama watches from the roof too. Ama's knees don't go to Anping. #Text #41001012 #51001012 #2001010 #None #None #None #2002001
    Ama brings the stools. You bring the warm water. #Text #41001013 #51001013 #2001010 #None #None #None #2002001
* i'm tired. i'll watch them on beno's story #Text #41001103 #51001103 #2001001 #None #None #None #2002001
    ~ Fireworks = 3
    my story will be forty seconds of the back of a man's head. enjoy #Text #41001014 #51001014 #2001011 #None #None #None #2002001
- Wednesday is the clinic follow-up. Mom takes the morning off. Mom comes? #Text #41001015 #51001015 #2001008 #None #None #None #2002001
* come. sit in the chair next to me. you're good at that #Text #41001104 #51001104 #2001001 #None #None #None #2002001
    ~ MomAtClinic = true
    Mom is the best at chairs 🙏🌹 Mom brings the leaflet and a pen #Text #41001016 #51001016 #2001008 #None #None #None #2002001
* i can go alone, mom. i'm a big pancreas now #Text #41001105 #51001105 #2001001 #None #None #None #2002001
    OK. Big pancreas. Mom is proud and a little sad, period. Text Mom after #Text #41001017 #51001017 #2001008 #None #None #None #2002001
- { TodoWeek10_F2:
    Wednesday 13:30 I drive you. I'll park by the door. Received. #Text #41001018 #51001018 #2001009 #None #None #None #2002001
- else:
    Received. #Text #41001019 #51001019 #2001009 #None #None #None #2002001
}
-> council_w10 ->
-> recaps_w10 ->
-> notes_w10 ->
-> council_w10_results ->
-> zorbo_w10 ->
-> rell_w10 ->
-> council_w10_end ->
-> family_w10_dinner ->
~ thread_done(1)
-> END

// ---- Snack Council, Sunday: Double Ten plans, and Zorbo's results on Wednesday
=== council_w10 ===
DOUBLE TEN SPECAIL AT THE HALL. TEN SHRIMP, TEN DIPPING SAUCES 🦐🔥 #Text #41002001 #51002001 #2001003 #None #None #None #2002002
I WROTE THE CARBS ON EVERY SAUCE. SWEET CHILLI IS 9 G A SPOON. I MEASURED WITH A SPOON #Text #41002002 #51002002 #2001003 #None #None #None #2002002
tidecup has a double ten latte!! the foam says 10. it's mostly a 1 and a blob~ #Text #41002003 #51002003 #2001006 #None #None #None #2002002
I'm on shift. Fireworks are loud and people fall off things. Send photos from a safe distance. #Text #41002004 #51002004 #2001004 #None #None #None #2002002
not coming. results are out wednesday at 10 #Text #41002005 #51002005 #2001007 #None #None #None #2002002
nobody text me before 10:01 #Text #41002006 #51002006 #2001007 #None #None #None #2002002
and nobody text me after either unless it's food #Text #41002007 #51002007 #2001007 #None #None #None #2002002
* 10:01. snacks. counted. i'll be there #Text #41002101 #51002101 #2001001 #None #None #None #2002002
    ~ ExamWord = 1
    10:01 is a promise bro. i'm writing it on my hand #Text #41002008 #51002008 #2001007 #None #None #None #2002002
* you've got this. you know more law than the people who wrote it #Text #41002102 #51002102 #2001001 #None #None #None #2002002
    ~ ExamWord = 2
    that's still rell's line #Text #41002009 #51002009 #2001007 #None #None #None #2002002
    It's a good line. I stand by it. #Text #41002010 #51002010 #2001004 #None #None #None #2002002
* what happens if you pass #Text #41002103 #51002103 #2001001 #None #None #None #2002002
    ~ ExamWord = 3
    then i'm a civil servant. forever. at a desk. stamping things #Text #41002011 #51002011 #2001007 #None #None #None #2002002
    ...yay #Text #41002012 #51002012 #2001007 #None #None #None #2002002
- FIREWORKS PHOTOS OR IT DIDN'T HAPPEN #Text #41002013 #51002013 #2001003 #None #None #None #2002002
->->

// ---- Monday and Tuesday, the typhoon brushes past: a word from each friend the player made time
// for, and a rainy word from the others
=== recaps_w10 ===
{ TodoWeek10_Tavo:
    rainy studio was the best session in months #Text #41006001 #51006001 #2001002 #None #None #None #2001002
    the rain got into the mic. we kept it. the track has weather in it now 🌙 #Text #41006002 #51006002 #2001002 #None #None #None #2001002
- else:
    typhoon day. the copy shop closed so i wrote a song about a copy shop closing~ #Text #41006003 #51006003 #2001002 #None #None #None #2001002
}
{ TodoWeek10_Wemble:
    TYPHOON NOODLES REPORT: HALL CLOSED, INSTANT NOODLES ON THE FISHING STOOLS, WIND 10/10 #Text #41007001 #51007001 #2001003 #None #None #None #2001003
    YOUR CUP HAD A LABEL. I WROTE THE CARBS ON IT IN MARKER. IT IS A SOUVINER NOW 💯 #Text #41007002 #51007002 #2001003 #None #None #None #2001003
- else:
    TYPHOON DAY. HALL IS CLOSED. THE SHRIMP ARE FINE. I AM NOT FINE, I AM BORED #Text #41007003 #51007003 #2001003 #None #None #None #2001003
}
{ TodoWeek10_Dask:
    Rooftop, Monday, 21:40, between two rain bands. Observed: 1. Two planes. 2. One bat. 3. You, laughing at item 2. #Text #41008001 #51008001 #2001005 #None #None #None #2001005
    I have kept the list. I did not plan the bat. #Text #41008002 #51008002 #2001005 #None #None #None #2001005
- else:
    The office declared a typhoon half-day. I have been given an afternoon with no instructions. I am reorganising my pens. #Text #41008003 #51008003 #2001005 #None #None #None #2001005
}
{ TodoWeek10_Mib:
    rainy deliveries done!! 14 cups, 0 leaks, 1 very wet you 🥺 #Text #41009001 #51009001 #2001006 #None #None #None #2001006
    sooo thank you. the scooter guy says you can have his raincoat, it's yellow~ #Text #41009002 #51009002 #2001006 #None #None #None #2001006
- else:
    typhoon = zero customers. i made a cup on the wheel instead. it leans like the café's numbers~ #Text #41009003 #51009003 #2001006 #None #None #None #2001006
}
->->

// ---- Pim's notes, Wednesday: the clinic follow-up (and, with Zorbo's results day planned, a low
// that morning first)
=== notes_w10 ===
{ TodoWeek10_Zorbo:
    9:40am. kitchen floor. 61 #Text #41003001 #51003001 #2001001 #None #None #None #2001001
    i was supposed to be at zorbo's at 10. results day. the snacks are in a bag by the door, counted and labelled #Text #41003002 #51003002 #2001001 #None #None #None #2001001
    juice. fifteen minutes. the floor tiles are cold and very interesting #Text #41003003 #51003003 #2001001 #None #None #None #2001001
    10:02. her results are out. my phone is on the counter. the counter is very far away #Text #41003004 #51003004 #2001001 #None #None #None #2001001
    10:15. 94. mom says rest, then the clinic, then zorbo. mom is louder than me #Text #41003005 #51003005 #2001001 #None #None #None #2001001
}
{ TodoWeek10_F2:
    dad parked on the red line and said "ten minutes". that was forty minutes ago #Text #41003006 #51003006 #2001001 #None #None #None #2001001
- else:
    bus to the hospital. i can read the whole board now. i read it twice, for fun #Text #41003007 #51003007 #2001001 #None #None #None #2001001
}
clinic. every other chair in the waiting room is taped off. the taped chairs look lonelier than the people #Text #41003008 #51003008 #2001001 #None #None #None #2001001
the sign says phones on silent, so it's on silent. i follow rules now. that's new #Text #41003009 #51003009 #2001001 #None #None #None #2001001
{ MomAtClinic:
    mom is reading the dietitian's leaflet out loud. to the whole waiting room #Text #41003010 #51003010 #2001001 #None #None #None #2001001
    a man across the room is taking notes #Text #41003011 #51003011 #2001001 #None #None #None #2001001
- else:
    the man next to me has the same pen. we nodded at each other. that's a club #Text #41003012 #51003012 #2001001 #None #None #None #2001001
}
the doctor says my numbers are "going the right way". first time anyone's said right about me since september #Text #41003013 #51003013 #2001001 #None #None #None #2001001
then the diabetes educator. she puts her pen down and asks how i'm really doing #Text #41003014 #51003014 #2001001 #None #None #None #2001001
* good. great. counting everything. even the chairs #Text #41003101 #51003101 #2001001 #None #None #None #2001001
    she wrote something down. i read it upside down. "uses humour" #Text #41003015 #51003015 #2001001 #None #None #None #2001001
* tired. of counting. of being the one everyone checks on #Text #41003102 #51003102 #2001001 #None #None #None #2001001
    she said that's the most common answer in this room. she said it like good news #Text #41003016 #51003016 #2001001 #None #None #None #2001001
* fine #Text #41003103 #51003103 #2001001 #None #None #None #2001001
    she waited. i waited. she won. i said tired #Text #41003017 #51003017 #2001001 #None #None #None #2001001
- 2:20pm. out. 13 messages in the snack council #Text #41003018 #51003018 #2001001 #None #None #None #2001001
i read the last one. it's wemble #Text #41003019 #51003019 #2001001 #None #None #None #2001001
->->

// ---- Snack Council, Wednesday: the results came at 10:02; Pim answers at 14:20 without reading up
=== council_w10_results ===
results are out #Text #41002014 #51002014 #2001007 #None #None #None #2002002
59.4. the line is 60 #Text #41002015 #51002015 #2001007 #None #None #None #2002002
third time #Text #41002016 #51002016 #2001007 #None #None #None #2002002
ok. posting something. don't comment #Text #41002017 #51002017 #2001007 #None #None #None #2002002
ZORBO. 0.6 IS ONE SHRIMP. YOU ARE ONE SHRIMP AWAY #Text #41002018 #51002018 #2001003 #None #None #None #2002002
I AM COMING OVER WITH FOOD. DON'T ARGUE, I'M ALREADY ON THE SCOOTER #Text #41002019 #51002019 #2001003 #None #None #None #2002002
zorbo 🥺 the café is empty today, come sit in the corner, no talking required~ #Text #41002020 #51002020 #2001006 #None #None #None #2002002
0.6 isn't a verdict on you. It's a verdict on one Saturday. #Text #41002021 #51002021 #2001004 #None #None #None #2002002
thanks #Text #41002022 #51002022 #2001007 #None #None #None #2002002
where's pim #Text #41002023 #51002023 #2001007 #None #None #None #2002002
{ TodoWeek10_Zorbo:
    PIM WAS COMING TO YOURS AT 10, RIGHT? #Text #41002024 #51002024 #2001003 #None #None #None #2002002
    was #Text #41002025 #51002025 #2001007 #None #None #None #2002002
- else:
    CLINIC I THINK. WEDNESDAY IS CLINIC #Text #41002026 #51002026 #2001003 #None #None #None #2002002
    right. course it is #Text #41002027 #51002027 #2001007 #None #None #None #2002002
}
SHE'LL BE OK. SHE'S ZORBO #Text #41002028 #51002028 #2001003 #None #None #None #2002002
{ TodoWeek10_Zorbo:
    so sorry. went low this morning, then the clinic. how did it go?? #Text #41002029 #51002029 #2001001 #None #None #None #2002002
- else:
    lol rip #Text #41002030 #51002030 #2001001 #None #None #None #2002002
}
pim... #Text #41002031 #51002031 #2001006 #None #None #None #2002002
Pim. Scroll up. #Text #41002032 #51002032 #2001004 #None #None #None #2002002
* oh no. scrolling #Text #41002104 #51002104 #2001001 #None #None #None #2002002
    IT'S OK. IT'S NOT OK. IT'S A LOT OF SCROLLING #Text #41002033 #51002033 #2001003 #None #None #None #2002002
* Stare at it #OptionHidden #41002105 #51002105 #2001001 #None #None #None #2002002
    PIM IS TYPING. PIM STOPPED TYPING. PIM IS TYPING #Text #41002034 #51002034 #2001003 #None #None #None #2002002
    we can see you 🥺 #Text #41002035 #51002035 #2001006 #None #None #None #2002002
* zorbo, i'm sorry. i was at the clinic #Text #41002106 #51002106 #2001001 #None #None #None #2002002
    i know where you were. everyone always knows where you are #Text #41002036 #51002036 #2001007 #None #None #None #2002002
- { ExamWord == 1:
    i wrote 10:01 on my hand. it's still there #Text #41002037 #51002037 #2001007 #None #None #None #2002002
}
->->

// ---- Zorbo, Wednesday night: "it's not always about your sugar", and the fight either way
=== zorbo_w10 ===
{ TodoWeek10_Zorbo:
    you were going to come. i know. #Text #41004001 #51004001 #2001007 #None #None #None #2001007
    beno sent me a photo of the bag by your door. the snacks had labels #Text #41004002 #51004002 #2001007 #None #None #None #2001007
    and you went low and that's not your fault. i'm not mad at the low #Text #41004003 #51004003 #2001007 #None #None #None #2001007
- else:
    lol rip #Text #41004004 #51004004 #2001007 #None #None #None #2001007
    that's what i got. four years of law books and a lol rip #Text #41004005 #51004005 #2001007 #None #None #None #2001007
}
it's not always about your sugar. #Text #41004006 #51004006 #2001007 #None #None #None #2001007
i know that's a mean thing to say to someone with a disease #Text #41004007 #51004007 #2001007 #None #None #None #2001007
but i've been the friend with the juice box since september. today i needed the juice box #Text #41004008 #51004008 #2001007 #None #None #None #2001007
everyone asks how your numbers are. mine were 59.4 #Text #41004009 #51004009 #2001007 #None #None #None #2001007
* You're right. Tell me about the exam. #Text #41004101 #51004101 #2001001 #None #None #None #2001007
    ~ ZorboFight = 1
    ~ Achievement_StillYourPerson = true
    -> zorbo_w10_exam
* You don't get to decide when I'm over it. #Text #41004102 #51004102 #2001001 #None #None #None #2001007
    ~ ZorboFight = 2
    ok #Text #41004010 #51004010 #2001007 #None #None #None #2001007
    you're right. i don't get to decide anything. not even my own exam #Text #41004011 #51004011 #2001007 #None #None #None #2001007
    so i'll decide this one #Text #41004012 #51004012 #2001007 #None #None #None #2001007
    -> zorbo_w10_gone
* Leave it on read #OptionHidden #41004103 #51004103 #2001001 #None #None #None #2001007
    ~ ZorboFight = 2
    read. ok #Text #41004013 #51004013 #2001007 #None #None #None #2001007
    that's an answer too #Text #41004014 #51004014 #2001007 #None #None #None #2001007
    -> zorbo_w10_gone

= zorbo_w10_exam
ok #Text #41004015 #51004015 #2001007 #None #None #None #2001007
59.4. one question short. article 23 of something i don't care about #Text #41004016 #51004016 #2001007 #None #None #None #2001007
my dad said "next year" like it's a bus. my mom lit incense. the good brothers have blocked her number #Text #41004017 #51004017 #2001007 #None #None #None #2001007
and the worst part #Text #41004018 #51004018 #2001007 #None #None #None #2001007
when i saw 59 i was relieved. for like one second. relieved #Text #41004019 #51004019 #2001007 #None #None #None #2001007
what kind of person is relieved #Text #41004020 #51004020 #2001007 #None #None #None #2001007
* the kind who doesn't want to be a civil servant #Text #41004104 #51004104 #2001001 #None #None #None #2001007
    ~ Aff_Zorbo += 1
    don't #Text #41004021 #51004021 #2001007 #None #None #None #2001007
    ...ok maybe #Text #41004022 #51004022 #2001007 #None #None #None #2001007
    don't tell my mom you said that. she'll light incense for you too #Text #41004023 #51004023 #2001007 #None #None #None #2001007
* you can be relieved and sad. i'm both every day #Text #41004105 #51004105 #2001001 #None #None #None #2001007
    oh so you're the expert now #Text #41004024 #51004024 #2001007 #None #None #None #2001007
    ...yeah ok. you kind of are #Text #41004025 #51004025 #2001007 #None #None #None #2001007
* { not TodoWeek10_Zorbo } i should have read it. i'm sorry it was a lol rip #Text #41004106 #51004106 #2001001 #None #None #None #2001007
    it was the worst lol rip in history #Text #41004026 #51004026 #2001007 #None #None #None #2001007
    i'm getting it framed #Text #41004027 #51004027 #2001007 #None #None #None #2001007
* { TodoWeek10_Zorbo } i should have come anyway. low and all #Text #41004111 #51004111 #2001001 #None #None #None #2001007
    you were on a kitchen floor bro. you get a pass #Text #41004036 #51004036 #2001007 #None #None #None #2001007
    one pass. i'm writing it on my other hand #Text #41004037 #51004037 #2001007 #None #None #None #2001007
- ok. claw shop. 2am. i have the keys to my machines #Text #41004028 #51004028 #2001007 #None #None #None #2001007
bring the blue one. not for your sugar. for tradition #Text #41004029 #51004029 #2001007 #None #None #None #2001007
* 2am. i'll bring two #Text #41004107 #51004107 #2001001 #None #None #None #2001007
    two. good. one's for the capybara #Text #41004030 #51004030 #2001007 #None #None #None #2001007
* i'm not allowed out at 2am. i'm a cyborg #Text #41004108 #51004108 #2001001 #None #None #None #2001007
    cyborgs have a night mode. 2am #Text #41004031 #51004031 #2001007 #None #None #None #2001007
- ~ DivertW10_Apologise = true
->->

= zorbo_w10_gone
Zorbo left the Snack Council #Leave #41004032 #0 #2001007 #None #None #None #2002002
her chat goes quiet #Empty #41004035 #0 #2001007 #None #None #None #2001007
* zorbo. #Text #41004109 #51004109 #2001001 #None #None #None #2001007
    ~ SentZorbo = true
    read at 23:52 #Empty #41004033 #0 #2001007 #None #None #None #2001007
* Put the phone face down #OptionHidden #41004110 #51004110 #2001001 #None #None #None #2001007
    the phone stays face down #Empty #41004034 #0 #2001007 #None #None #None #2001007
- ->->

// ---- Rell, Thursday before dawn: who came to the counter in the night
=== rell_w10 ===
{ TodoWeek10_Rell:
    Movie night, no medical talk: 2 hours 4 minutes. I didn't ask your number once. I'd like that on my record. #Text #41005001 #51005001 #2001004 #None #None #None #2001004
}
{ ZorboFight == 1:
    Zorbo came by at 1:50. She bought a bag of capybara gummies and nothing else. #Text #41005002 #51005002 #2001004 #None #None #None #2001004
    She said they're "for morale". I'm not supposed to ask customers questions. I asked. #Text #41005003 #51005003 #2001004 #None #None #None #2001004
    She said you asked about the exam. She said it like you'd found her wallet. #Text #41005004 #51005004 #2001004 #None #None #None #2001004
- else:
    Zorbo came to the counter at 2:40. She didn't buy anything. #Text #41005005 #51005005 #2001004 #None #None #None #2001004
    She sat by the machine for forty minutes. I gave her the stool we keep for people waiting on prescriptions. #Text #41005006 #51005006 #2001004 #None #None #None #2001004
    { SentZorbo:
        She showed me your message. "zorbo." She didn't answer it. But she showed me. #Text #41005007 #51005007 #2001004 #None #None #None #2001004
    - else:
        She checked her phone eleven times. I counted. It's a habit I'm trying to break. #Text #41005008 #51005008 #2001004 #None #None #None #2001004
    }
}
Can I say something that isn't pharmacy. #Text #41005009 #51005009 #2001004 #None #None #None #2001004
* always. you never do #Text #41005101 #51005101 #2001001 #None #None #None #2001004
    ~ Aff_Rell += 1
    Since September I've been the responsible one. Yours, hers, the machine's. #Text #41005010 #51005010 #2001004 #None #None #None #2001004
    Zorbo has been yours too. Nobody restocks her. #Text #41005011 #51005011 #2001004 #None #None #None #2001004
* is it about zorbo #Text #41005102 #51005102 #2001001 #None #None #None #2001004
    It's about both of you. Since September she's carried you. She hasn't had her turn. #Text #41005012 #51005012 #2001004 #None #None #None #2001004
* no lecture please. i know #Text #41005103 #51005103 #2001001 #None #None #None #2001004
    No lecture. One fact, with a source: she asked me if "relieved" is a symptom. I said it isn't. #Text #41005013 #51005013 #2001004 #None #None #None #2001004
- While she sat there I drew her on the back of a receipt. A capybara in a judge's wig. #Text #41005014 #51005014 #2001004 #None #None #None #2001004
* rell. you're drawing again #Text #41005104 #51005104 #2001001 #None #None #None #2001004
    One capybara isn't drawing again. It's one capybara. #Text #41005015 #51005015 #2001004 #None #None #None #2001004
    I bought a pen, though. A good one. #Text #41005016 #51005016 #2001004 #None #None #None #2001004
* did you give it to her #Text #41005105 #51005105 #2001001 #None #None #None #2001004
    { ZorboFight == 1:
        She took it to the claw shop. It's taped to machine 3. #Text #41005017 #51005017 #2001004 #None #None #None #2001004
    - else:
        I taped it to the vending machine. She'll see it. She always comes back to the machine. #Text #41005018 #51005018 #2001004 #None #None #None #2001004
    }
- Go to sleep. It's 3:40. That's a fact, not advice. #Text #41005019 #51005019 #2001004 #None #None #None #2001004
->->

// ---- Snack Council, Friday: the council with Zorbo back, or without her
=== council_w10_end ===
{ ZorboFight == 1:
    -> council_w10_back
}
WAIT. ZORBO LEFT?? SHE MADE THIS GROUP #Text #41002046 #51002046 #2001003 #None #None #None #2002002
SHE MADE THE NAME. "SNACK COUNCIL" WAS HER IDEA #Text #41002047 #51002047 #2001003 #None #None #None #2002002
pim... what happened 🥺 #Text #41002048 #51002048 #2001006 #None #None #None #2002002
* i happened. i missed it. i didn't even read it #Text #41002109 #51002109 #2001001 #None #None #None #2002002
    OK LISTEN. YOU MESSED UP. SHE IS HURT. BOTH ARE TRUE. I AM STILL MAKING FOOD #Text #41002049 #51002049 #2001003 #None #None #None #2002002
* she'll be back. she always comes back #Text #41002110 #51002110 #2001001 #None #None #None #2002002
    She always came back because you went to get her. #Text #41002050 #51002050 #2001004 #None #None #None #2002002
* can we not talk about it #Text #41002111 #51002111 #2001001 #None #None #None #2002002
    ok. we'll talk about cups. i made a new one. it leaks exactly like the old one~ #Text #41002051 #51002051 #2001006 #None #None #None #2002002
- I'M LEAVING HER A PLATE ANYWAY. SHE CAN SMELL IT FROM HOME #Text #41002052 #51002052 #2001003 #None #None #None #2002002
->->

= council_w10_back
update: pim and i were at the claw shop at 2am #Text #41002038 #51002038 #2001007 #None #None #None #2002002
we lost 300 nt and one flip-flop. worth it #Text #41002039 #51002039 #2001007 #None #None #None #2002002
ZORBO IS BACK. I AM MAKING A FEAST. IT IS FRIDAY. EVERYONE IS COMING #Text #41002040 #51002040 #2001003 #None #None #None #2002002
the sofa corner is yours all night~ on the house #Text #41002041 #51002041 #2001006 #None #None #None #2002002
* the capybara is coming home next week. i've decided #Text #41002107 #51002107 #2001001 #None #None #None #2002002
    we'll see. the capybara is very attached to the machine #Text #41002042 #51002042 #2001007 #None #None #None #2002002
    I'll bring a bag for it. A large one. #Text #41002043 #51002043 #2001004 #None #None #None #2002002
* { not TodoWeek10_Zorbo } sorry for lol-ripping you in public #Text #41002108 #51002108 #2001001 #None #None #None #2002002
    it's going on my gravestone. here lies zorbo. lol rip #Text #41002044 #51002044 #2001007 #None #None #None #2002002
    NOT FUNNY. A LITTLE FUNNY #Text #41002045 #51002045 #2001003 #None #None #None #2002002
* { TodoWeek10_Zorbo } sorry i wasn't there at 10 #Text #41002112 #51002112 #2001001 #None #None #None #2002002
    you were there at 2am. it counts. barely #Text #41002053 #51002053 #2001007 #None #None #None #2002002
    BARELY IS STILL THERE 💯 #Text #41002054 #51002054 #2001003 #None #None #None #2002002
- ->->

// ---- Family, Friday and Saturday: dinner at the table or in your room, and Ama's own picture
=== family_w10_dinner ===
Pim, dinner is ready!! Ama made three cup chicken and counted the rise for you period 🙏🌹 #Text #41001020 #51001020 #2001008 #None #None #None #2002001
rice. she means rice. the rise is ama's eyebrows when you say you're not hungry #Text #41001021 #51001021 #2001011 #None #None #None #2002001
Come eat. Sad people eat too. #Text #41001022 #51001022 #2001010 #None #None #None #2002001
{ Fireworks:
- 1:
    Sunday's fireworks photo is my phone's background now. OK. #Text #41001023 #51001023 #2001009 #None #None #None #2002001
- 2:
    On Sunday you and Ama on the roof, the sky making noise. Ama liked that. Come down now. #Text #41001024 #51001024 #2001010 #None #None #None #2002001
- else:
    my fireworks story got 40 views. 39 were mom #Text #41001025 #51001025 #2001011 #None #None #None #2002001
}
* coming. save me a wing #Text #41001106 #51001106 #2001001 #None #None #None #2002001
    ~ FamilyBond += 1
    Received. #Text #41001026 #51001026 #2001009 #None #None #None #2002001
    New rule at this table: nobody asks your numbers at dinner. Ama made the rule. Mom is trying 🙏 #Text #41001027 #51001027 #2001008 #None #None #None #2002001
    Zorbo's father took my taxi on Thursday. He said "next year". I said "next year what". He didn't know. #Text #41001028 #51001028 #2001009 #None #None #None #2002001
    dad said four sentences at dinner. that's twice this year #Text #41001029 #51001029 #2001011 #None #None #None #2002001
* can i eat in my room tonight #Text #41001107 #51001107 #2001001 #None #None #None #2002001
    OK. Mom leaves a tray outside your door. The paper has the carbs, Mom counted twice 🙏 #Text #41001030 #51001030 #2001008 #None #None #None #2002001
    i put a meme under the tray. it's a capybara. you're welcome #Text #41001031 #51001031 #2001011 #None #None #None #2002001
    Ama knocked twice. That means Ama loves you. Ama doesn't knock three times, that's the good brothers. #Text #41001032 #51001032 #2001010 #None #None #None #2002001
- Good morning. #Text #41001033 #51001033 #2001010 #None #None #None #2002001
Ama's capybara #Image #41001034 #0 #2001010 #AmaCapybara #None #None #2002001
Ama made this one. Not forwarded. Beno showed me the buttons. #Text #41001035 #51001035 #2001010 #None #None #None #2002001
The animal is the one you and the Zorbo girl like. It looks like your grandfather. #Text #41001036 #51001036 #2001010 #None #None #None #2002001
bruh it took her two hours. she typed "fighting" with one finger #Text #41001037 #51001037 #2001011 #None #None #None #2002001
AMA!!! So beautiful, Mom is sending it to all the aunties 🙏🌹🌹 #Text #41001038 #51001038 #2001008 #None #None #None #2002001
thumbs up #Sticker #41001039 #0 #2001009 #Sticker_ThumbsUp #None #None #2002001
* ama. it's the best one you've ever sent #Text #41001108 #51001108 #2001001 #None #None #None #2002001
    Better than the lotus. Ama will tell the lotus. #Text #41001040 #51001040 #2001010 #None #None #None #2002001
* it looks exactly like grandpa #Text #41001109 #51001109 #2001001 #None #None #None #2002001
    Don't say that too loud. He is listening from his table. #Text #41001041 #51001041 #2001010 #None #None #None #2002001
* it's my lock screen now #Text #41001110 #51001110 #2001001 #None #None #None #2002001
    Good. Every time you check your numbers, you see Ama first. That was the plan. #Text #41001042 #51001042 #2001010 #None #None #None #2002001
- { ZorboFight == 1:
    Ama made a second one for the Zorbo girl. Beno sent it. She sent back a crying animal. Is that good? #Text #41001043 #51001043 #2001010 #None #None #None #2002001
    that's good ama. that's very good #Text #41001044 #51001044 #2001011 #None #None #None #2002001
- else:
    Ama made two. Send the other one to the Zorbo girl. A picture is easier than words. #Text #41001045 #51001045 #2001010 #None #None #None #2002001
}
->->

// ---- Side flows of DivertW10_Apologise: 2 a.m. at the claw shop in Zorbo's room, whose thread has
// ended, and Beno, who heard the door
=== zorbo_w10_clawshop ===
1:58am. i'm here. machine 3, the capybara one #Text #41091001 #51091001 #2001007 #None #None #None #2001007
the claw shop at night #Image #41091002 #0 #2001007 #ClawShop #None #None #2001007
that capybara's been in there since june. it's the only one i never let anyone win #Text #41091003 #51091003 #2001007 #None #None #None #2001007
you're allowed. tonight. once #Text #41091004 #51091004 #2001007 #None #None #None #2001007
* you steer, i press. like in first grade #Text #41091101 #51091101 #2001001 #None #None #None #2001007
    first grade you pressed too early and won a rubber duck #Text #41091005 #51091005 #2001007 #None #None #None #2001007
    you cried. i gave you my duck. ok go #Text #41091006 #51091006 #2001007 #None #None #None #2001007
* i'm going to win it for you #Text #41091102 #51091102 #2001001 #None #None #None #2001007
    you can't win a capybara for the capybara's owner bro. that's not how claws work #Text #41091007 #51091007 #2001007 #None #None #None #2001007
    ...try anyway #Text #41091008 #51091008 #2001007 #None #None #None #2001007
- it's up #Text #41091009 #51091009 #2001007 #None #None #None #2001007
it's UP #Text #41091010 #51091010 #2001007 #None #None #None #2001007
asdfghjkl #Text #41091011 #51091011 #2001007 #None #None #None #2001007
it dropped. at the chute. it DROPPED #Text #41091012 #51091012 #2001007 #None #None #None #2001007
capybara cries #Sticker #41091013 #0 #2001007 #Sticker_CapybaraCry #None #None #2001007
you know what, leave it in there. next week i'm giving it to you properly. i decided something. by myself #Text #41091014 #51091014 #2001007 #None #None #None #2001007
* deal. also you owe me 50 nt #Text #41091103 #51091103 #2001001 #None #None #None #2001007
    i own the machine. you owe ME 50 nt. this is capitalism #Text #41091015 #51091015 #2001007 #None #None #None #2001007
* thank you for telling me. about the exam #Text #41091104 #51091104 #2001001 #None #None #None #2001007
    { TodoWeek10_Zorbo:
        thank you for asking. it took you a low and a whole clinic, but you asked #Text #41091018 #51091018 #2001007 #None #None #None #2001007
    - else:
        thank you for asking. it took you five hours and a lol rip, but you asked #Text #41091016 #51091016 #2001007 #None #None #None #2001007
    }
- go home. drink the blue one on the kerb. tradition #Text #41091017 #51091017 #2001007 #None #None #None #2001007
-> END

=== family_w10_beno ===
bruh the door beeped at 1:50am #Text #41092001 #51092001 #2001011 #None #None #None #2001011
i told mom it was the cat #Text #41092002 #51092002 #2001011 #None #None #None #2001011
we don't have a cat. she said "ok" and went back to sleep. she's very tired this year #Text #41092003 #51092003 #2001011 #None #None #None #2001011
* thanks. i was with zorbo #Text #41092101 #51092101 #2001001 #None #None #None #2001011
    i know. she sent me "pim's here" and six capybaras #Text #41092004 #51092004 #2001011 #None #None #None #2001011
    you owe me one gummy. one #Text #41092005 #51092005 #2001011 #None #None #None #2001011
* there is a cat now. its name is beno #Text #41092102 #51092102 #2001001 #None #None #None #2001011
    bruh #Text #41092006 #51092006 #2001011 #None #None #None #2001011
    fine. meow. you owe me one gummy #Text #41092007 #51092007 #2001011 #None #None #None #2001011
- -> END

// ---- Side flow of the fireworks poll: "working". Dad's room has no thread this week.
=== dad_w10_vote ===
Working too. Anping Road is one long red light. #Text #41093001 #51093001 #2001009 #None #None #None #2001009
A passenger asked if I'm watching the fireworks. I said I'm watching the road. OK. #Text #41093002 #51093002 #2001009 #None #None #None #2001009
-> END
