# WeekStart tavo_w17
# WeekStart wemble_w17
# WeekStart rell_w17
# WeekStart dask_w17
# WeekStart mib_w17
# WeekStart zorbo_w17
# DivertW17_Ask ask_w17

// Week 17, 28 November-4 December 2021: The Ask. The clinic calls Ama back about her chest x-ray
// and the family waits two days (the shadow is the jade she would not take off); Harbour Static
// plays Pier 9 on Saturday, and Pim goes or, tired for real, sleeps; Ama announces the canal
// lanterns of next week, and Pim asks someone who sparked in weeks 15-16 to walk them (Invitee
// 1-5), or walks with Ama (0). The default flow is the family's; each friend has a thread of
// their own. The ask itself is a side flow in the invitee's room that waits until that friend's
// own thread is over, so it never lands in a room that is waiting for an answer.
INCLUDE globals.ink

VAR Week = 17
VAR Threads = 0
VAR DivertW17_Ask = false
VAR TodoWeek17_F1 = false
VAR TodoWeek17_F2 = false
VAR TodoWeek17_F3 = false
VAR TodoWeek17_Tavo = false
VAR TodoWeek17_Wemble = false
VAR TodoWeek17_Rell = false
VAR TodoWeek17_Dask = false
VAR TodoWeek17_Mib = false
VAR TodoWeek17_Zorbo = false
// Pim said on Monday that Pim would sit with Ama at the clinic on Thursday.
VAR AtClinic = false
// Pim told Tavo about Ama's callback on Monday.
VAR TavoKnowsAma = false
// The encore Pim asked Tavo for: 1 Blue Machine, 2 Low Tide, 3 the one with no name yet.
VAR EncorePick = 0
// Each friend's own thread is over, so the ask may come into their room.
VAR DoneW17_Tavo = false
VAR DoneW17_Wemble = false
VAR DoneW17_Rell = false
VAR DoneW17_Dask = false
VAR DoneW17_Mib = false

-> family_w17

// Each friend the player made time for last week is a little closer; Ama's check-up is family
// time, restocking the kit is looking after yourself.
=== function apply_week_start()
{ TodoWeek17_F1:
    ~ FamilyBond += 1
}
{ TodoWeek17_F2:
    ~ SelfCare += 1
}
{ TodoWeek17_Tavo:
    ~ Aff_Tavo += 1
}
{ TodoWeek17_Wemble:
    ~ Aff_Wemble += 1
}
{ TodoWeek17_Rell:
    ~ Aff_Rell += 1
}
{ TodoWeek17_Dask:
    ~ Aff_Dask += 1
}
{ TodoWeek17_Mib:
    ~ Aff_Mib += 1
}
{ TodoWeek17_Zorbo:
    ~ Aff_Zorbo += 1
}

// The ask starts when Pim has chosen whom to ask and that friend's own thread is over, whichever
// comes last; asking Ama (0) needs no side flow.
=== function ask_when_ready()
{ not DivertW17_Ask:
    { (Invitee == 1 && DoneW17_Tavo) || (Invitee == 2 && DoneW17_Wemble) || (Invitee == 3 && DoneW17_Rell) || (Invitee == 4 && DoneW17_Dask) || (Invitee == 5 && DoneW17_Mib):
        ~ DivertW17_Ask = true
    }
}

// ---- Family: the callback, the two nights of waiting, the jade on the x-ray, the lanterns
=== family_w17 ===
~ apply_week_start()
{ TodoWeek17_F1:
    Pim took Ama to the check-up Monday morning. Ama held Pim's hand at the blood test, Pim said it was the other way round 🙏🌹 #Text #41701001 #51701001 #2001008 #None #None #None #2002001
}
{ TodoWeek17_F2:
    Kit restocked. Pens 4, strips 2 boxes, juice 12. The pharmacist said "finally." Received. #Text #41701002 #51701002 #2001009 #None #None #None #2002001
}
{ TodoWeek17_F3:
    mom bought all five of us the same puffer jacket. we look like a dumpling family. photos are banned #Text #41701003 #51701003 #2001011 #None #None #None #2002001
}
Good morning, stay blessed. Twelve degrees. Wear the socks Ama put on your bed. #Text #41701004 #51701004 #2001010 #None #None #None #2002001
Pim the clinic call, they want Ama to come back Thursday to discuss the resorts of her chest ex ray. Mom asked three times what, they said the doctor will explain 🙏 #Text #41701005 #51701005 #2001008 #None #None #None #2002001
Thursday 9:40. I'll drive. #Text #41701006 #51701006 #2001009 #None #None #None #2002001
Ama is not worried. Ama made soup. #Text #41701007 #51701007 #2001010 #None #None #None #2002001
the leaflet says a callback can mean anything. i read three leaflets. i'm not reading a fourth #Text #41701008 #51701008 #2001011 #None #None #None #2002001
* ama. soup is not a medical plan #Text #41701101 #51701101 #2001001 #None #None #None #2002001
    Soup is every plan. Ama had soup before your Agong's heart, before Beno's exams, before your 7B. #Text #41701009 #51701009 #2001010 #None #None #None #2002001
    and it worked every time. statistically the soup is undefeated #Text #41701010 #51701010 #2001011 #None #None #None #2002001
* i'm coming on thursday. not asking #Text #41701102 #51701102 #2001001 #None #None #None #2002001
    ~ AtClinic = true
    Then Ama will wear the good jacket. #Text #41701011 #51701011 #2001010 #None #None #None #2002001
    Pim will sit on the left, Mom on the right, Ama in the middle like a sandwich 🙏 #Text #41701012 #51701012 #2001008 #None #None #None #2002001
* ok. tell me the second you know #Text #41701103 #51701103 #2001001 #None #None #None #2002001
    Mom will tell you first before the whole lane. Maybe second. #Text #41701013 #51701013 #2001008 #None #None #None #2002001
- -> family_w17_night

// Wednesday, 2 a.m.: Ama is the one awake now
= family_w17_night
Ama is awake. Two o'clock. Is the vending-machine child awake? #Text #41701014 #51701014 #2001010 #None #None #None #2002001
You waited fifteen minutes for the strip at that machine. Ama has to wait two days. Ama is not as brave as you. #Text #41701015 #51701015 #2001010 #None #None #None #2002001
* ama. i wasn't brave. i bought a blue drink and stared at it #Text #41701104 #51701104 #2001001 #None #None #None #2002001
    Then Ama will stare at the soup. Same thing. #Text #41701016 #51701016 #2001010 #None #None #None #2002001
* i'm up. want to stare at the ceiling together #Text #41701105 #51701105 #2001001 #None #None #None #2002001
    Ama's ceiling has a crack like the Tainan canal. Ama is following it to the sea. #Text #41701017 #51701017 #2001010 #None #None #None #2002001
    Pim's ceiling? #Text #41701018 #51701018 #2001010 #None #None #None #2002001
    mine has a glow-in-the-dark star from 2009. it stopped glowing in 2010. it's still trying #Text #41701019 #51701019 #2001001 #None #None #None #2002001
* Call her #OptionHidden #41701106 #51701106 #2001001 #None #None #None #2002001
    Ama heard your voice. Now Ama can sleep. Good night, good grandchild. #Text #41701020 #51701020 #2001010 #None #None #None #2002001
- why is everyone awake. i'm awake because of exams. what's your excuse #Text #41701021 #51701021 #2001011 #None #None #None #2002001
-> family_w17_result

// Thursday: the waiting room, and the shadow that was the jade
= family_w17_result
{ AtClinic:
    update: ama brought soup. to the clinic. in a thermos. the nurse asked if it's medical #Text #41701022 #51701022 #2001001 #None #None #None #2002001
}
9:38. Parked. Not on the red line. #Text #41701023 #51701023 #2001009 #None #None #None #2002001
Number 37, they are calling 31. Plum blossom seating, every second chair has a sticker, Mom counted forty two chairs 🙏 #Text #41701024 #51701024 #2001008 #None #None #None #2002001
THE DOCTOR SAID #Text #41701025 #51701025 #2001008 #None #None #None #2002001
The shadow on the chest ex ray is Ama's jade! Last time they told her to take it off, Ama said know, so now the doctor has a very clear photo of the jade 😭 #Text #41701026 #51701026 #2001008 #None #None #None #2002001
the x-ray, with the jade #Image #41701027 #0 #2001008 #AmaXray #None #None #2002001
Cholesterol a little high. Walk more. Everything else fine. OK. #Text #41701028 #51701028 #2001009 #None #None #None #2002001
Ama told the doctor. Your Agong gave Ama the jade. It stays on. #Text #41701029 #51701029 #2001010 #None #None #None #2002001
so the scary shadow was jewellery. i read a fourth leaflet for jewellery #Text #41701030 #51701030 #2001011 #None #None #None #2002001
* ama. you made a hospital x-ray your jewellery #Text #41701107 #51701107 #2001001 #None #None #None #2002001
    The doctor said it is very good jade. Ama agrees with the doctor. #Text #41701031 #51701031 #2001010 #None #None #None #2002001
* i was so scared. i'm so glad. that's all #Text #41701108 #51701108 #2001001 #None #None #None #2002001
    ~ FamilyBond += 1
    Ama knows. Now Ama knows how it is on your side of the chair. Not nice. #Text #41701032 #51701032 #2001010 #None #None #None #2002001
    Mom is crying at the stall. A customer bought two bowls so Mom would stop 🙏 #Text #41701033 #51701033 #2001008 #None #None #None #2002001
* see? not the syrup. never the syrup #Text #41701109 #51701109 #2001001 #None #None #None #2002001
    Never the syrup. #Text #41701034 #51701034 #2001010 #None #None #None #2002001
    Ama will walk more. The syrup can stay home and rest. #Text #41701035 #51701035 #2001010 #None #None #None #2002001
- -> family_w17_lanterns

// Ama announces the canal lanterns, and asks who Pim is walking with
= family_w17_lanterns
Next week the lanterns on the canal. Ama walked them with your Agong for fifty years. #Text #41701036 #51701036 #2001010 #None #None #None #2002001
This year Ama walks with the grandchild. Or the grandchild walks with somebody and tells Ama everything after. #Text #41701037 #51701037 #2001010 #None #None #None #2002001
Mom heard Pim has SOMEBODY. Mom is not asking. Mom is asking 🙏🌹 #Text #41701038 #51701038 #2001008 #None #None #None #2002001
she's asking #Text #41701039 #51701039 #2001011 #None #None #None #2002001
* { Spark_Tavo } i'm asking tavo. he's the one who sings #Text #41701110 #51701110 #2001001 #None #None #None #2002001
    ~ Invitee = 1
    The singer! Mom has been to his poster, on the pole by the temple 🙏 #Text #41701040 #51701040 #2001008 #None #None #None #2002001
* { Spark_Wemble } i'm asking wemble. he'll bring snacks for the whole canal #Text #41701111 #51701111 #2001001 #None #None #None #2002001
    ~ Invitee = 2
    The shrimp boy. Good. Ama likes a boy who feeds people. #Text #41701041 #51701041 #2001010 #None #None #None #2002001
* { Spark_Rell } i'm asking rell. she knows where all the good lanterns are #Text #41701112 #51701112 #2001001 #None #None #None #2002001
    ~ Invitee = 3
    The pharmacy girl. She gave Ama the good plasters. Ama approves. #Text #41701042 #51701042 #2001010 #None #None #None #2002001
* { Spark_Dask } i'm asking dask. she'll have a map. she won't use it #Text #41701113 #51701113 #2001001 #None #None #None #2002001
    ~ Invitee = 4
    The one with the wallet inventory! Mom still has the photocopy 🙏 #Text #41701043 #51701043 #2001008 #None #None #None #2002001
* { Spark_Mib } i'm asking mib. they'll make the lanterns look like cups #Text #41701114 #51701114 #2001001 #None #None #None #2002001
    ~ Invitee = 5
    The coffee one. Ama will bring them soup. Coffee is not a dinner. #Text #41701044 #51701044 #2001010 #None #None #None #2002001
* ama, obviously #Text #41701115 #51701115 #2001001 #None #None #None #2002001
    ~ Invitee = 0
    Obviously. #Text #41701045 #51701045 #2001010 #None #None #None #2002001
    Ama will wear the jade. The doctor can come and take another photo. #Text #41701046 #51701046 #2001010 #None #None #None #2002001
* you. and nobody has to know i'm sentimental #Text #41701116 #51701116 #2001001 #None #None #None #2002001
    ~ Invitee = 0
    Everybody knows. You cried at the pudu table when you were six because the paper money was pretty. #Text #41701047 #51701047 #2001010 #None #None #None #2002001
- { Invitee > 0:
    Then Ama walks with Mom. Mom walks slowly, it is good for the cholesterol. #Text #41701048 #51701048 #2001010 #None #None #None #2002001
    MOM DOES NOT WALK SLOWLY 🙏 #Text #41701049 #51701049 #2001008 #None #None #None #2002001
    go ask. just ask. don't make it a poster #Text #41701050 #51701050 #2001011 #None #None #None #2002001
    ~ ask_when_ready()
- else:
    Lanterns on the canal. I will drive you both to the bridge. #Text #41701051 #51701051 #2001009 #None #None #None #2002001
    dad they can walk to the bridge. it's 400 metres #Text #41701052 #51701052 #2001011 #None #None #None #2002001
    Ama is seventy-nine. Ama gets driven to the bridge. #Text #41701053 #51701053 #2001010 #None #None #None #2002001
}
~ thread_done(7)
-> END

// ---- Tavo: the week of the Pier 9 show (the poster Pim drew in August on every pole), the
// encore, going or resting, and the headphones with "7B" on them
=== tavo_w17 ===
{ TodoWeek17_Tavo:
    ~ SawGig = true
    zorbo says you wrote the show in your planner #Text #41702001 #51702001 #2001002 #None #None #None #2001002
    in pen #Text #41702002 #51702002 #2001002 #None #None #None #2001002
    nobody has ever put me in pen~ #Text #41702003 #51702003 #2001002 #None #None #None #2001002
}
pim #Text #41702004 #51702004 #2001002 #None #None #None #2001002
five days #Text #41702005 #51702005 #2001002 #None #None #None #2001002
soundcheck saturday at 5. i'm going to be there at 4 #Text #41702006 #51702006 #2001002 #None #None #None #2001002
{ PosterStyle == 1:
    your neon poster is on every pole on haian road. it glows at night. a taxi stopped to look at it. might have been your dad #Text #41702007 #51702007 #2001002 #None #None #None #2001002
- else:
    your hand-drawn poster is on every pole on haian road. people keep peeling it off to keep. we printed forty more #Text #41702008 #51702008 #2001002 #None #None #None #2001002
}
* 4? who are you and what did you do with tavo #Text #41702101 #51702101 #2001001 #None #None #None #2001002
    i bought an alarm clock. a real one. shaped like a rooster #Text #41702009 #51702009 #2001002 #None #None #None #2001002
    it hates me. the feeling is mutual. we're on time #Text #41702010 #51702010 #2001002 #None #None #None #2001002
* ama has to go back to the clinic on thursday. i'm a bit scared #Text #41702102 #51702102 #2001001 #None #None #None #2001002
    ~ TavoKnowsAma = true
    oh #Text #41702011 #51702011 #2001002 #None #None #None #2001002
    i'm bad at hospitals. you know that #Text #41702012 #51702012 #2001002 #None #None #None #2001002
    but i'm good at thursdays. text me from the waiting room and i'll send you songs till they call her name #Text #41702013 #51702013 #2001002 #None #None #None #2001002
* nice. busy week here #Text #41702103 #51702103 #2001001 #None #None #None #2001002
    busy week~ #Text #41702014 #51702014 #2001002 #None #None #None #2001002
    i'll keep it short then #Text #41702015 #51702015 #2001002 #None #None #None #2001002
    (i won't) #Text #41702016 #51702016 #2001002 #None #None #None #2001002
- the encore's a vote. the band said let the town choose. i said let pim choose. they said that's not a vote #Text #41702017 #51702017 #2001002 #None #None #None #2001002
so. off the record. what do you want to hear last #Text #41702018 #51702018 #2001002 #None #None #None #2001002
* blue machine. obviously. it's about me #Text #41702104 #51702104 #2001001 #None #None #None #2001002
    ~ EncorePick = 1
    it's about a machine #Text #41702019 #51702019 #2001002 #None #None #None #2001002
    that you're in #Text #41702020 #51702020 #2001002 #None #None #None #2001002
    fine. it's about you 🎧 #Text #41702021 #51702021 #2001002 #None #None #None #2001002
* low tide. the slow one. let people cry #Text #41702105 #51702105 #2001001 #None #None #None #2001002
    ~ EncorePick = 2
    low tide makes the drummer cry every time. he says it's the smoke machine #Text #41702022 #51702022 #2001002 #None #None #None #2001002
    we don't have a smoke machine #Text #41702023 #51702023 #2001002 #None #None #None #2001002
* surprise me. play something nobody's heard #Text #41702106 #51702106 #2001001 #None #None #None #2001002
    ~ EncorePick = 3
    there's one nobody's heard #Text #41702024 #51702024 #2001002 #None #None #None #2001002
    it's not finished. it has a number instead of a name #Text #41702025 #51702025 #2001002 #None #None #None #2001002
- { TodoWeek17_Tavo:
    -> tavo_w17_planned
- else:
    -> tavo_w17_friday
}

// Friday: going, resting, or deciding tomorrow
= tavo_w17_friday
{ TavoKnowsAma:
    how's ama. i sent you eleven songs on thursday. you don't have to answer. the last one was about soup #Text #41702072 #51702072 #2001002 #None #None #None #2001002
}
tomorrow~ #Text #41702026 #51702026 #2001002 #None #None #None #2001002
you coming? no pressure #Text #41702027 #51702027 #2001002 #None #None #None #2001002
ok some pressure. gold tape is expensive #Text #41702028 #51702028 #2001002 #None #None #None #2001002
* i'm coming. front row, juice in both pockets #Text #41702107 #51702107 #2001001 #None #None #None #2001002
    -> tavo_w17_going
* honestly? this week wrung me out. i think i need to sleep #Text #41702108 #51702108 #2001001 #None #None #None #2001002
    -> tavo_w17_resting
* can i decide tomorrow? i'm running on ama's soup #Text #41702109 #51702109 #2001001 #None #None #None #2001002
    soup is a good fuel. my mom says. everyone's mom says #Text #41702029 #51702029 #2001002 #None #None #None #2001002
    -> tavo_w17_saturday

// Saturday at four, still deciding
= tavo_w17_saturday
4:02. i'm here. the sound guy asked if i was lost #Text #41702030 #51702030 #2001002 #None #None #None #2001002
how's the soup battery #Text #41702031 #51702031 #2001002 #None #None #None #2001002
* full. i'm coming. save the tape #Text #41702110 #51702110 #2001001 #None #None #None #2001002
    -> tavo_w17_going
* low. not the sugar kind. the tired kind. i'm staying in #Text #41702111 #51702111 #2001001 #None #None #None #2001002
    -> tavo_w17_resting

= tavo_w17_going
~ SawGig = true
~ Aff_Tavo += 1
i'll tell the drummer #Text #41702032 #51702032 #2001002 #None #None #None #2001002
15 and 15. he has it on his wrist now too #Text #41702033 #51702033 #2001002 #None #None #None #2001002
-> tavo_w17_show

= tavo_w17_planned
{ TavoKnowsAma:
    how's ama. i sent you eleven songs on thursday. you don't have to answer. the last one was about soup #Text #41702073 #51702073 #2001002 #None #None #None #2001002
}
tomorrow~ #Text #41702034 #51702034 #2001002 #None #None #None #2001002
you're in my planner too now. i don't have a planner. i wrote it on my hand #Text #41702035 #51702035 #2001002 #None #None #None #2001002
* don't wash it before the show #Text #41702112 #51702112 #2001001 #None #None #None #2001002
    i'm not washing it after either. it's a setlist now #Text #41702036 #51702036 #2001002 #None #None #None #2001002
* bring a pen. i'll sign the other hand after #Text #41702113 #51702113 #2001001 #None #None #None #2001002
    ~ Aff_Tavo += 1
    i'll bring gold tape. you can sign in tape #Text #41702037 #51702037 #2001002 #None #None #None #2001002
- -> tavo_w17_show

// The show: the seat, the encore, and what was left on the seat
= tavo_w17_show
soundcheck done. i was there at 4. somebody put that on a plaque #Text #41702038 #51702038 #2001002 #None #None #None #2001002
your seat #Image #41702039 #0 #2001002 #SeatTape #None #None #2001002
{ TavoPromise:
    in august you said front row, with a sign. i made the sign myself. it says pim #Text #41702074 #51702074 #2001002 #None #None #None #2001002
}
11:48 #Text #41702040 #51702040 #2001002 #None #None #None #2001002
you stayed for the encore #Text #41702041 #51702041 #2001002 #None #None #None #2001002
{ EncorePick:
- 1:
    we played blue machine. the whole pier sang the line about the blue one. you sang it louder and pretended you didn't #Text #41702042 #51702042 #2001002 #None #None #None #2001002
- 2:
    we played low tide. the drummer cried. the smoke machine we don't have was very emotional #Text #41702043 #51702043 #2001002 #None #None #None #2001002
- else:
    we played the one with the number. first time ever. i looked at your seat the whole way through #Text #41702044 #51702044 #2001002 #None #None #None #2001002
}
{ Aff_Tavo >= 5 && not TavoToken_Headphone:
    -> tavo_w17_headphones
}
{ TavoToken_Headphone:
    you still had the gold-tape headphones round your neck. the tape's older than the band #Text #41702045 #51702045 #2001002 #None #None #None #2001002
}
* you were on time. i saw the clock #Text #41702114 #51702114 #2001001 #None #None #None #2001002
    i know. i looked at it forty times. it never looked back #Text #41702046 #51702046 #2001002 #None #None #None #2001002
* you were really good, tavo #Text #41702115 #51702115 #2001001 #None #None #None #2001002
    ~ Aff_Tavo += 1
    i was good because i knew where to look #Text #41702047 #51702047 #2001002 #None #None #None #2001002
- -> tavo_w17_end

= tavo_w17_headphones
i left something on your seat before you sat down #Text #41702048 #51702048 #2001002 #None #None #None #2001002
you didn't notice. you sat on it #Text #41702049 #51702049 #2001002 #None #None #None #2001002
headphones. gold tape on the band. there's one song on them #Text #41702050 #51702050 #2001002 #None #None #None #2001002
it's called 7B #Text #41702051 #51702051 #2001002 #None #None #None #2001002
i wasn't there in september. it's what i would have said if i was #Text #41702052 #51702052 #2001002 #None #None #None #2001002
~ TavoToken_Headphone = true
* sorry i sat on your heart #Text #41702116 #51702116 #2001001 #None #None #None #2001002
    it's fine. it's survived worse. it's survived me #Text #41702053 #51702053 #2001002 #None #None #None #2001002
* i'm going to listen to it at 2am at the machine #Text #41702117 #51702117 #2001001 #None #None #None #2001002
    that's where it's meant to be heard 🌙 #Text #41702054 #51702054 #2001002 #None #None #None #2001002
* Put them on #OptionHidden #41702118 #51702118 #2001001 #None #None #None #2001002
    you went quiet #Text #41702055 #51702055 #2001002 #None #None #None #2001002
    good quiet. i can tell from here #Text #41702056 #51702056 #2001002 #None #None #None #2001002
- -> tavo_w17_end

// Resting: tired is real, and Tavo says so
= tavo_w17_resting
ok #Text #41702057 #51702057 #2001002 #None #None #None #2001002
ok for real. not the august ok #Text #41702058 #51702058 #2001002 #None #None #None #2001002
tired is real. i'll sing loud enough for your bed to hear #Text #41702059 #51702059 #2001002 #None #None #None #2001002
11:52 #Text #41702060 #51702060 #2001002 #None #None #None #2001002
{ EncorePick:
- 1:
    we played blue machine. the whole pier sang the line about the blue one. i sang it at your window. well. in its direction #Text #41702061 #51702061 #2001002 #None #None #None #2001002
- 2:
    we played low tide. the drummer cried. i told him you'd have cried too. he felt better #Text #41702062 #51702062 #2001002 #None #None #None #2001002
- else:
    we played the one with the number. i'm not telling you the number till you hear it #Text #41702063 #51702063 #2001002 #None #None #None #2001002
}
someone put a jacket on your seat so nobody would take it. it was my jacket. i was cold the whole second half #Text #41702064 #51702064 #2001002 #None #None #None #2001002
* tell me everything. slowly. i'm in bed #Text #41702119 #51702119 #2001001 #None #None #None #2001002
    the sound guy cried at the soundcheck. the drummer cried at the encore. i didn't cry. i'm lying #Text #41702065 #51702065 #2001002 #None #None #None #2001002
* i'm sorry i missed it #Text #41702120 #51702120 #2001001 #None #None #None #2001002
    ~ Aff_Tavo += 1
    don't #Text #41702066 #51702066 #2001002 #None #None #None #2001002
    you said tired and meant it. that's the most on time anyone's ever been with me #Text #41702067 #51702067 #2001002 #None #None #None #2001002
* Send a sleepy thumbs-up #OptionHidden #41702121 #51702121 #2001001 #None #None #None #2001002
    thumbs up #Sticker #41702068 #0 #2001001 #Sticker_ThumbsUp #None #None #2001002
    your dad's sticker. i'm honoured #Text #41702069 #51702069 #2001002 #None #None #None #2001002
- -> tavo_w17_end

= tavo_w17_end
{ Spark_Tavo:
    the chorus. the one i played you first. i changed one word in it tonight. you'll know which #Text #41702071 #51702071 #2001002 #None #None #None #2001002
}
sleep~ the pier says goodnight 🌙 #Text #41702070 #51702070 #2001002 #None #None #None #2001002
~ DoneW17_Tavo = true
~ ask_when_ready()
~ thread_done(7)
-> END

// ---- Wemble: the hall is his at night now, officially, and the first thing he wants is a date night
=== wemble_w17 ===
{ TodoWeek17_Wemble:
    HALL PARTY RECAP. YOU ATE 4 SHRIMP AND COUNTED ALL FOUR. UNCLE MADE A SPEECH. HE SAID MY NAME TWICE. ONCE IT WAS RIGHT 🦐 #Text #41703001 #51703001 #2001003 #None #None #None #2001003
}
OK LISTEN #Text #41703002 #51703002 #2001003 #None #None #None #2001003
UNCLE IS STOPPING THE NIGHT SHIFT. HE SAYS THE HALL IS MINE AT NIGHT NOW. OFFICALLY. THERE IS A PAPER WITH A STAMP #Text #41703003 #51703003 #2001003 #None #None #None #2001003
HE SAID "YOU WEIGH THE RICE, YOU CAN RUN A HALL". IT IS THE NICEST THING HE EVER SAID. HE SAID IT TO THE FRIDGE BUT I HEARD #Text #41703004 #51703004 #2001003 #None #None #None #2001003
FIRST THING AS BOSS: DATE NIGHT AT THE HALL. CANDLES. SHRIMP. NO SMELL (SOME SMELL) #Text #41703005 #51703005 #2001003 #None #None #None #2001003
* candles and shrimp. you've invented romance #Text #41703101 #51703101 #2001001 #None #None #None #2001003
    I KNOW. I'M SCARED OF MYSELF 🔥 #Text #41703006 #51703006 #2001003 #None #None #None #2001003
* wemble, you earned this. i'm really proud of you #Text #41703102 #51703102 #2001001 #None #None #None #2001003
    ~ Aff_Wemble += 1
    DON'T. I'M AT WORK. THE SHRIMP CAN SEE ME CRY #Text #41703007 #51703007 #2001003 #None #None #None #2001003
* what does "some smell" mean, legally #Text #41703103 #51703103 #2001001 #None #None #None #2001003
    IT MEANS IT'S A SHRIMP HALL PIM. I'M NOT A WIZZARD #Text #41703008 #51703008 #2001003 #None #None #None #2001003
- { Spark_Wemble:
    -> wemble_w17_spark
}
{ WembleWon:
    NEXT YEAR THE TOURNAMENT AGAIN. NOTEBOOK PAGE 2 SAYS "WIN AGAIN, BUT HUMBLE" #Text #41703009 #51703009 #2001003 #None #None #None #2001003
- else:
    NEXT YEAR THE TOURNAMENT. NOTEBOOK PAGE 2 SAYS "MORE SHRIMP" #Text #41703010 #51703010 #2001003 #None #None #None #2001003
}
-> wemble_w17_end

= wemble_w17_spark
ALSO #Text #41703011 #51703011 #2001003 #None #None #None #2001003
THE HOT POT THING. I MEANT IT. I STILL MEAN IT. I CHECKED THIS MORNING #Text #41703012 #51703012 #2001003 #None #None #None #2001003
NO PRESSURE. ALL THE PRESSURE IS ON THE SHRIMP #Text #41703013 #51703013 #2001003 #None #None #None #2001003
* me too. i checked as well #Text #41703104 #51703104 #2001001 #None #None #None #2001003
    OK. OK OK OK. I'M GOING TO GO STAND IN THE FREEZER FOR A MINUTE #Text #41703014 #51703014 #2001003 #None #None #None #2001003
* can we talk about it over food #Text #41703105 #51703105 #2001001 #None #None #None #2001003
    ALL MY BEST TALKS ARE OVER FOOD. THAT'S WHY I'M LIKE THIS #Text #41703015 #51703015 #2001003 #None #None #None #2001003
- -> wemble_w17_end

= wemble_w17_end
I WEIGHED THE CANDLES. NO REASON. HABIT #Text #41703016 #51703016 #2001003 #None #None #None #2001003
~ DoneW17_Wemble = true
~ ask_when_ready()
~ thread_done(7)
-> END

// ---- Rell: the pharmacy window she is drawing on at 4 a.m., Ama's callback, and a thing she
// noticed and didn't say
=== rell_w17 ===
{ TodoWeek17_Rell:
    Zine prep, Tuesday at the counter: you folded sixty copies and cut yourself once. On paper. I had a plaster. Of course I had a plaster. #Text #41704001 #51704001 #2001004 #None #None #None #2001004
}
The manager asked me to decorate the window for December. "Something festive, not medical." #Text #41704002 #51704002 #2001004 #None #None #None #2001004
So I'm drawing on it with window markers, at 4 a.m., between customers. #Text #41704003 #51704003 #2001004 #None #None #None #2001004
It's a rabbit carrying a lantern down the canal. Moonwell has posted it. I didn't approve the caption. #Text #41704004 #51704004 #2001004 #None #None #None #2001004
* is the rabbit wearing my hoodie #Text #41704101 #51704101 #2001001 #None #None #None #2001004
    Not on the window. The window is public. The hoodie is for the zine. #Text #41704005 #51704005 #2001004 #None #None #None #2001004
* rell. you're drawing in public. that's huge #Text #41704102 #51704102 #2001001 #None #None #None #2001004
    ~ Aff_Rell += 1
    It's a window. People walk past it. Some of them stop. #Text #41704006 #51704006 #2001004 #None #None #None #2001004
    I keep pretending not to count them. Eleven tonight. #Text #41704007 #51704007 #2001004 #None #None #None #2001004
* does it have juice in its pocket #Text #41704103 #51704103 #2001001 #None #None #None #2001004
    Four glucose tablets in a felt pouch. It's drawn very small. Only you will know. #Text #41704008 #51704008 #2001004 #None #None #None #2001004
- Your mother told the whole pharmacy queue that Ama has to go back to the clinic. #Text #41704009 #51704009 #2001004 #None #None #None #2001004
A callback usually means they want a clearer picture. It isn't a verdict. #Text #41704010 #51704010 #2001004 #None #None #None #2001004
* thanks. i needed a fact #Text #41704104 #51704104 #2001001 #None #None #None #2001004
    Facts are what I'm good at giving. I'm learning the other things. Slowly. #Text #41704011 #51704011 #2001004 #None #None #None #2001004
* you're doing the pharmacist thing #Text #41704105 #51704105 #2001001 #None #None #None #2001004
    I know. I'm stopping. After this one: make her drink water in the waiting room. She won't. #Text #41704012 #51704012 #2001004 #None #None #None #2001004
- { Spark_Rell:
    -> rell_w17_spark
}
The window stays up until the lanterns. Come and see it. Bring Beno, he's buying juice to study again. #Text #41704013 #51704013 #2001004 #None #None #None #2001004
-> rell_w17_end

= rell_w17_spark
One more thing. I'm going to try something. #Text #41704014 #51704014 #2001004 #None #None #None #2001004
You looked tired at the counter on Tuesday and I didn't ask about your numbers. #Text #41704015 #51704015 #2001004 #None #None #None #2001004
I just wanted you to know I noticed and didn't #Text #41704016 #51704016 #2001004 #None #None #None #2001004
* i noticed you not noticing #Text #41704106 #51704106 #2001001 #None #None #None #2001004
    Good. That was the whole experiment. #Text #41704017 #51704017 #2001004 #None #None #None #2001004
* rell. that's the nicest thing a pharmacist has ever not said #Text #41704107 #51704107 #2001001 #None #None #None #2001004
    I'm not being a pharmacist. That's the point. #Text #41704018 #51704018 #2001004 #None #None #None #2001004
- -> rell_w17_end

= rell_w17_end
Back to the window. The rabbit's lantern needs another coat. #Text #41704019 #51704019 #2001004 #None #None #None #2001004
~ DoneW17_Rell = true
~ ask_when_ready()
~ thread_done(7)
-> END

// ---- Dask: her father's banquet, the succession on the programme, two toasts
=== dask_w17 ===
{ TodoWeek17_Dask:
    Preparation session, Tuesday, 19:00-21:10, for my father's party. Output: two toasts, one tie for you to borrow. You declined the tie. I have recorded that. #Text #41705001 #51705001 #2001005 #None #None #None #2001005
}
My father's company banquet is on Friday. He will announce his successor at 20:00, after the fish. #Text #41705002 #51705002 #2001005 #None #None #None #2001005
1. He has not asked me. 2. He has printed my name on the programme. 3. I have drafted two toasts. #Text #41705003 #51705003 #2001005 #None #None #None #2001005
Toast A: "Thank you, Father." Toast B: "Thank you, Father. Not yet." #Text #41705004 #51705004 #2001005 #None #None #None #2001005
* toast b. "not yet" is the best part #Text #41705101 #51705101 #2001001 #None #None #None #2001005
    ~ Aff_Dask += 1
    Toast B, delivered at 20:06. The room was silent for four seconds. Then my aunt clapped. Then the fish came back. #Text #41705005 #51705005 #2001005 #None #None #None #2001005
* toast a. then tell him tomorrow, alone #Text #41705102 #51705102 #2001001 #None #None #None #2001005
    Toast A, delivered. Tomorrow is booked: 10:00, his office. I have allocated ninety minutes. I may need nine. #Text #41705006 #51705006 #2001005 #None #None #None #2001005
* write toast c: "thank you, father. the fish is excellent." #Text #41705103 #51705103 #2001001 #None #None #None #2001005
    I nearly read Toast C. My hand went to the wrong card. #Text #41705007 #51705007 #2001005 #None #None #None #2001005
    I read B. Having a third card made the second one possible. #Text #41705008 #51705008 #2001005 #None #None #None #2001005
- My father sent a message at 23:10. It was one word. #Text #41705009 #51705009 #2001005 #None #None #None #2001005
"Noted." I have never been on this side of it before. It is not comfortable. It is fair. #Text #41705010 #51705010 #2001005 #None #None #None #2001005
{ Spark_Dask:
    -> dask_w17_spark
}
This week's emoji is 🐟. For the fish, which was excellent. #Text #41705011 #51705011 #2001005 #None #None #None #2001005
-> dask_w17_end

= dask_w17_spark
Separate item. #Text #41705012 #51705012 #2001005 #None #None #None #2001005
I have left next Saturday evening blank in my calendar. Not "spontaneous". Blank. #Text #41705013 #51705013 #2001005 #None #None #None #2001005
I am telling you in case the blank would like company. #Text #41705014 #51705014 #2001005 #None #None #None #2001005
* blank is my favourite colour #Text #41705104 #51705104 #2001001 #None #None #None #2001005
    Then I have chosen well. I did not choose it. It happened. I am learning to say that. #Text #41705015 #51705015 #2001005 #None #None #None #2001005
* noted 🙂 #Text #41705105 #51705105 #2001001 #None #None #None #2001005
    That is my word. You may keep it. It looks better on you. #Text #41705016 #51705016 #2001005 #None #None #None #2001005
- -> dask_w17_end

= dask_w17_end
I am going to sleep without setting an alarm. Second time this year. #Text #41705017 #51705017 #2001005 #None #None #None #2001005
~ DoneW17_Dask = true
~ ask_when_ready()
~ thread_done(7)
-> END

// ---- Mib: the winter menu (carbs from day one this time), names that sound like a typhoon warning
=== mib_w17 ===
{ TodoWeek17_Mib:
    winter drinks tasting day!! you tried seven and counted all seven~ the ginger one made you cough, that's how you know it's real ginger #Text #41706001 #51706001 #2001006 #None #None #None #2001006
}
PIM!! winter menu!! #Text #41706002 #51706002 #2001006 #None #None #None #2001006
four drinks, carbs on all of them from day one this time, no guessing~ #Text #41706003 #51706003 #2001006 #None #None #None #2001006
but i named them all after weather and now the menu reads like a typhoon warning 🥺 #Text #41706004 #51706004 #2001006 #None #None #None #2001006
* name one after ama. she'll come every day #Text #41706101 #51706101 #2001001 #None #None #None #2001006
    "Ama's Socks"!! ginger milk, 22 g. it's warm and it tells you what to do~ #Text #41706005 #51706005 #2001006 #None #None #None #2001006
* honestly? you're doing great, mib. november was hard and you're still here #Text #41706102 #51706102 #2001001 #None #None #None #2001006
    ~ Aff_Mib += 1
    we made rent #Text #41706006 #51706006 #2001006 #None #None #None #2001006
    i didn't say it out loud yet in case it heard me. WE MADE RENT!! #Text #41706007 #51706007 #2001006 #None #None #None #2001006
* call them 1, 2, 3 and 4. dask will love it #Text #41706103 #51706103 #2001001 #None #None #None #2001006
    she already ordered number 3 and said "a rational choice"~ #Text #41706008 #51706008 #2001006 #None #None #None #2001006
- { Spark_Mib:
    -> mib_w17_spark
}
come try them saturday? first cup's on the house, the second one's on the carb column~ #Text #41706009 #51706009 #2001006 #None #None #None #2001006
-> mib_w17_end

= mib_w17_spark
also. the cups #Text #41706010 #51706010 #2001006 #None #None #None #2001006
the two cups from the relaunch. i made a third one. it's not for the shop #Text #41706011 #51706011 #2001006 #None #None #None #2001006
it's for a walk. people carry hot drinks on walks. that's all. sooo #Text #41706012 #51706012 #2001006 #None #None #None #2001006
* is the walk along a canal, by any chance #Text #41706104 #51706104 #2001001 #None #None #None #2001006
    maybe!! there might be lanterns!! i'm not saying anything!! #Text #41706013 #51706013 #2001006 #None #None #None #2001006
* does it leak #Text #41706105 #51706105 #2001001 #None #None #None #2001006
    only a little. like me~ #Text #41706014 #51706014 #2001006 #None #None #None #2001006
- -> mib_w17_end

= mib_w17_end
ok back to the counter. a man asked if hot chocolate counts as a vegetable. i said cocoa is a bean~ #Text #41706015 #51706015 #2001006 #None #None #None #2001006
~ DoneW17_Mib = true
~ ask_when_ready()
~ thread_done(7)
-> END

// ---- Zorbo: week two of the capybara corner, and a mother who buys tokens
=== zorbo_w17 ===
{ TodoWeek17_Zorbo:
    grand opening recap: 41 people, 2 capybaras won, 1 mom. MY mom. she played three times, lost three times and said "rigged" #Text #41707001 #51707001 #2001007 #None #None #None #2001007
}
{ ZorboFight == 2:
    still not fine. but you still get the report. that's the rule #Text #41707012 #51707012 #2001007 #None #None #None #2001007
- else:
    bro #Text #41707002 #51707002 #2001007 #None #None #None #2001007
}
week two of the capybara corner #Text #41707003 #51707003 #2001007 #None #None #None #2001007
i made more in seven days than the exam made me in four years. the exam made me zero. so not hard #Text #41707004 #51707004 #2001007 #None #None #None #2001007
my mom came by again. she didn't say anything. she bought tokens #Text #41707005 #51707005 #2001007 #None #None #None #2001007
capybara waving #Sticker #41707006 #0 #2001007 #Sticker_CapybaraHi #None #None #2001007
* she bought tokens. that's a whole speech in mom #Text #41707101 #51707101 #2001001 #None #None #None #2001007
    ~ Aff_Zorbo += 1
    i know. i cried in the back. a capybara saw #Text #41707007 #51707007 #2001007 #None #None #None #2001007
* i'm coming to lose money at you this week #Text #41707102 #51707102 #2001001 #None #None #None #2001007
    the machine is set to "pim". you'll win once. then never again #Text #41707008 #51707008 #2001007 #None #None #None #2001007
* so civil-service zorbo is officially dead? #Text #41707103 #51707103 #2001001 #None #None #None #2001007
    dead. buried. i put a capybara on the grave #Text #41707009 #51707009 #2001007 #None #None #None #2001007
- also your mom told my mom about ama's clinic thing #Text #41707010 #51707010 #2001007 #None #None #None #2001007
if you need a ride, i don't have a car. i have a scooter and rage #Text #41707011 #51707011 #2001007 #None #None #None #2001007
~ thread_done(7)
-> END

// ---- Side flow of DivertW17_Ask: the ask, in the invitee's room.
=== ask_w17 ===
{ Invitee:
- 1: -> tavo_w17_ask
- 2: -> wemble_w17_ask
- 3: -> rell_w17_ask
- 4: -> dask_w17_ask
- else: -> mib_w17_ask
}

=== tavo_w17_ask ===
the ask #Empty #41791001 #0 #2001001 #None #None #None #2001002
* next week. the lanterns on the canal. walk with me? #Text #41791101 #51791101 #2001001 #None #None #None #2001002
    yes #Text #41791002 #51791002 #2001002 #None #None #None #2001002
    sorry. typed that too fast #Text #41791003 #51791003 #2001002 #None #None #None #2001002
    yes~ #Text #41791004 #51791004 #2001002 #None #None #None #2001002
* ama walked the lanterns with my grandpa for fifty years. i'd like to start counting #Text #41791102 #51791102 #2001001 #None #None #None #2001002
    pim #Text #41791005 #51791005 #2001002 #None #None #None #2001002
    i'm going to write that down and never use it. some lines are just for keeping 🌙 #Text #41791006 #51791006 #2001002 #None #None #None #2001002
- don't tell me the time. i'll be there an hour early anyway #Text #41791007 #51791007 #2001002 #None #None #None #2001002
-> END

=== wemble_w17_ask ===
the ask #Empty #41792001 #0 #2001001 #None #None #None #2001003
* lanterns on the canal next week. come with me? food optional #Text #41792101 #51792101 #2001001 #None #None #None #2001003
    FOOD IS NEVER OPTIONAL #Text #41792002 #51792002 #2001003 #None #None #None #2001003
    YES. YES. I'M BRINGING A THERMOS AND MY WHOLE HEART #Text #41792003 #51792003 #2001003 #None #None #None #2001003
* i'll weigh the rice if you carry the lantern #Text #41792102 #51792102 #2001001 #None #None #None #2001003
    DEAL. DEAL DEAL DEAL #Text #41792004 #51792004 #2001003 #None #None #None #2001003
    THAT WAS A DATE RIGHT. DON'T ANSWER. I'M DECIDING IT WAS 🦐 #Text #41792005 #51792005 #2001003 #None #None #None #2001003
- I'M TELLING NOBODY. (I'M TELLING UNCLE) #Text #41792006 #51792006 #2001003 #None #None #None #2001003
-> END

=== rell_w17_ask ===
the ask #Empty #41793001 #0 #2001001 #None #None #None #2001004
* the canal lanterns next week. walk with me? not as my pharmacist #Text #41793101 #51793101 #2001001 #None #None #None #2001004
    Yes. #Text #41793002 #51793002 #2001004 #None #None #None #2001004
    I'll take the night off. Hsu owes me Saturdays. I've never spent one on myself. #Text #41793003 #51793003 #2001004 #None #None #None #2001004
* your rabbit's carrying a lantern down the canal. can i walk next to it #Text #41793102 #51793102 #2001001 #None #None #None #2001004
    The rabbit says yes. #Text #41793004 #51793004 #2001004 #None #None #None #2001004
    So do I. I'm drawing you in. Lightly, in pencil, for now. #Text #41793005 #51793005 #2001004 #None #None #None #2001004
- I'll bring nothing medical. I'll bring a lantern. #Text #41793006 #51793006 #2001004 #None #None #None #2001004
-> END

=== dask_w17_ask ===
the ask #Empty #41794001 #0 #2001001 #None #None #None #2001005
* about your blank saturday. the lanterns on the canal. no itinerary #Text #41794101 #51794101 #2001001 #None #None #None #2001005
    Accepted. #Text #41794002 #51794002 #2001005 #None #None #None #2001005
    I will bring nothing. Possibly a torch. I am negotiating with myself about the torch. #Text #41794003 #51794003 #2001005 #None #None #None #2001005
* walk the lanterns with me? i'll make the list, you just come #Text #41794102 #51794102 #2001001 #None #None #None #2001005
    Nobody has ever made the list for me. #Text #41794004 #51794004 #2001005 #None #None #None #2001005
    Yes. Please don't number it. #Text #41794005 #51794005 #2001005 #None #None #None #2001005
- I have written "Pim" in the blank. In pencil. It is still blank, technically. #Text #41794006 #51794006 #2001005 #None #None #None #2001005
-> END

=== mib_w17_ask ===
the ask #Empty #41795001 #0 #2001001 #None #None #None #2001006
* the third cup. bring it to the canal next week? walk with me #Text #41795101 #51795101 #2001001 #None #None #None #2001006
    yes!! it'll be full. it might leak on you. yes!! #Text #41795002 #51795002 #2001006 #None #None #None #2001006
* i want to see the lanterns with you. that's the whole message #Text #41795102 #51795102 #2001001 #None #None #None #2001006
    that's the best whole message anyone ever sent me 🥺 #Text #41795003 #51795003 #2001006 #None #None #None #2001006
- i'm closing early that night. i've never closed early. the beans will understand~ #Text #41795004 #51795004 #2001006 #None #None #None #2001006
-> END
